#pragma once

#include "core/ChannelLogs.h"

#include <QList>
#include <QPair>
#include <QStringList>

namespace th::test {

// The chat log viewer showing the log the test names ("THLog" unless told otherwise); records the
// unread marks with their tab pictures and every line appended to the shown log.
class RecordingChannelViewer final : public ChannelViewer {
public:
    QString viewCode() const override { return view; }
    void markUnread(const QString& log, int tabPicture) override {
        marks << qMakePair(log, tabPicture);
    }
    void appendShown(const QString& text) override { shown << text; }
    void refreshLinks() override {}

    QString view = QStringLiteral("THLog");
    QList<QPair<QString, int>> marks;
    QStringList shown;
};

} // namespace th::test
