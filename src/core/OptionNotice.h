#pragma once

#include <QObject>

namespace th {

// Tells who shows the options that the option store changed: `switches` for its switches, icon
// rows, immune rank and black list numbers, and when the whole store was set back (the texts too).
class OptionNotice : public QObject {
    Q_OBJECT

public:
    enum class Change { Switches, Store };

    void tell(Change what) { emit changed(what); }

signals:
    void changed(th::OptionNotice::Change what);
};

} // namespace th
