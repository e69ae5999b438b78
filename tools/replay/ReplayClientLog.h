#pragma once

#include "crew/ClientLogWatch.h"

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
// line appended at the game second of its stamp, while the client log watch follows it on the
// tick. The watch's ship selections print as "ship" events, every change of the vessel state or
// the Atlantis flag as a "state" event; the new-ship prompt goes to the session's prompter.
class ReplayClientLog final : private ClientLogView {
public:
    // Writes the lines stamped before `firstSecond` (the first tick), makes the folder the
    // session's Yohoho folder, attaches the watch to the tick and runs it once as the main
    // window's opening does. Null when no temporary folder could be made.
    static std::unique_ptr<ReplayClientLog> start(Session& session, const QStringList& lines,
                                                  qint64 firstSecond);

    // Appends the lines stamped up to `second` of game time; called right before its tick.
    void appendUntil(qint64 second);

private:
    struct StampedLine {
        qint64 second = 0;
        QString text;
    };

    ReplayClientLog(Session& session, const QStringList& lines);

    bool confirmationShown() const override;
    void shipSelected(const QString& shipType) override;
    // The replay has no entry boxes to show the crew in.
    void vesselCrewNamed(const QString&) override {}
    void showVesselState(bool stateChanged) override;

    void reportStateChange();

    Session& session_;
    QTemporaryDir folder_;
    QString logPath_;
    QList<StampedLine> lines_;
    qsizetype written_ = 0;
    ClientLogWatch watch_;
    QString shownState_;
    bool shownAtlantis_ = false;
};

} // namespace th::replay
