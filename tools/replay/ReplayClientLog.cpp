#include "ReplayClientLog.h"

#include "Session.h"

#include "core/VesselStatus.h"

#include <QDateTime>
#include <QFile>

#include <limits>

namespace th::replay {

namespace {

constexpr qint64 secondsPerDay = 24 * 60 * 60;
constexpr qsizetype stampLength = 23; // "2024/01/06 19:00:02:410"

// The client's stamp at the start of a line; invalid when the line has none.
QDateTime stampOf(const QString& line) {
    return QDateTime::fromString(line.left(stampLength), QStringLiteral("yyyy/MM/dd HH:mm:ss:zzz"));
}

} // namespace

void printVesselState(EventPrinter& printer, const VesselStatus& vessel) {
    printer.print({QStringLiteral("state"), vessel.state,
                   vessel.atlantis ? QStringLiteral("on") : QStringLiteral("off")});
}

ReplayClientLog::ReplayClientLog(Session& session, const QStringList& lines)
    : session_(session), logPath_(folder_.filePath(QStringLiteral("yohoho.log"))),
      shownState_(session.ctx.vessel.state), shownAtlantis_(session.ctx.vessel.atlantis) {
    // A line's game second is its time of day, a day later for every date past the log's first
    // one. A line without a stamp (a stack trace) comes with the line before; lines before the
    // first stamp are there from the start.
    std::optional<QDate> firstDate;
    qint64 second = std::numeric_limits<qint64>::min();
    for (const QString& line : lines) {
        if (const QDateTime stamp = stampOf(line); stamp.isValid()) {
            if (!firstDate) {
                firstDate = stamp.date();
            }
            second = firstDate->daysTo(stamp.date()) * secondsPerDay +
                     stamp.time().msecsSinceStartOfDay() / 1000;
        }
        lines_.append({second, line});
    }
}

std::unique_ptr<ReplayClientLog> ReplayClientLog::start(Session& session, const QStringList& lines,
                                                        qint64 firstSecond) {
    std::unique_ptr<ReplayClientLog> log(new ReplayClientLog(session, lines));
    if (!log->folder_.isValid()) {
        return nullptr;
    }
    log->appendUntil(firstSecond - 1);
    session.ctx.logs.yohohoFolder = log->folder_.path();
    session.view.clientLog = log.get();
    return log;
}

void ReplayClientLog::appendUntil(qint64 second) {
    QFile file(logPath_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        return;
    }
    for (; written_ < lines_.size() && lines_[written_].second <= second; ++written_) {
        file.write(lines_[written_].text.toLatin1() + '\n');
    }
}

void ReplayClientLog::shipSelected(const QString& shipType) {
    session_.printer.print({QStringLiteral("ship"), shipType, session_.ctx.vessel.lastShipName});
}

void ReplayClientLog::reportStateChange() {
    const VesselStatus& vessel = session_.ctx.vessel;
    if (vessel.state == shownState_ && vessel.atlantis == shownAtlantis_) {
        return;
    }
    shownState_ = vessel.state;
    shownAtlantis_ = vessel.atlantis;
    printVesselState(session_.printer, vessel);
}

} // namespace th::replay
