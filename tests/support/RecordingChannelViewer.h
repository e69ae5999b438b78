#pragma once

#include "core/ChannelLogs.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>

namespace th::test {

// The chat log viewer open on "THLog" while it lives; records the unread marks the logs tell it,
// with their tab pictures, and every line appended to the shown log.
class RecordingChannelViewer final {
public:
    explicit RecordingChannelViewer(ChannelLogs& logs)
        : logs_(logs), viewer_(logs.openViewer(QStringLiteral("THLog"))) {
        QObject::connect(
            &logs_, &ChannelLogs::unread, &context_,
            [this](const QString& log, int tabPicture) { marks << qMakePair(log, tabPicture); });
        QObject::connect(&logs_, &ChannelLogs::shownAppended, &context_,
                         [this](const QString& line) { shown << line; });
    }
    ~RecordingChannelViewer() { logs_.closeViewer(viewer_); }
    RecordingChannelViewer(const RecordingChannelViewer&) = delete;
    RecordingChannelViewer& operator=(const RecordingChannelViewer&) = delete;

    QList<QPair<QString, int>> marks;
    QStringList shown;

private:
    ChannelLogs& logs_;
    int viewer_;
    // Ends the connections with the recorder.
    QObject context_;
};

} // namespace th::test
