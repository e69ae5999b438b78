#pragma once

#include <QStringList>

namespace th::test {

// What the fakes of the desktop were asked to do, in order. Fakes append raw steps ("activate 7",
// "down Control", "click 200,985"); actions() reads them the way a person would describe the
// input: "key Escape" for a press and release, "ctrl+A" for a chord, "paste <clipboard text>" for
// Control+V in either release order.
class ActionLog {
public:
    void add(const QString& step) { raw_ << step; }
    const QStringList& raw() const { return raw_; }
    QStringList actions() const;
    void clear() { raw_.clear(); }

private:
    QStringList raw_;
};

} // namespace th::test
