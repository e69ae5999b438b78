#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace th {
struct VesselStatus;
}

namespace th::replay {

class EventPrinter;
struct Session;

// Prints the vessel state and the Atlantis flag as one "state" event.
void printVesselState(EventPrinter& printer, const VesselStatus& vessel);

// --client-log FILE: the game client's own log played back into a temporary game folder, each
// line appended at the game second of its stamp, while the voyage's client log watch follows it
// on the tick. The watch's ship selections print as "ship" events, every change of the vessel
// state or the Atlantis flag as a "state" event.
class ReplayClientLog final {
public:
    // Writes the lines stamped before `firstSecond` (the first tick) and makes the folder the
    // session's Yohoho folder, for the main window's opening to find. Null when no temporary
    // folder could be made.
    static std::unique_ptr<ReplayClientLog> start(Session& session, const QStringList& lines,
                                                  qint64 firstSecond);

    // Appends the lines stamped up to `second` of game time; called right before its tick.
    void appendUntil(qint64 second);

    void shipSelected(const QString& shipType);
    // Prints the state line when the vessel state or Atlantis differs from the one printed last.
    void reportStateChange();

private:
    struct StampedLine {
        qint64 second = 0;
        QString text;
    };

    ReplayClientLog(Session& session, const QStringList& lines);

    Session& session_;
    QTemporaryDir folder_;
    QString logPath_;
    QList<StampedLine> lines_;
    qsizetype written_ = 0;
    QString shownState_;
    bool shownAtlantis_ = false;
};

} // namespace th::replay
