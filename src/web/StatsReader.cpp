/*
 * Takes pirates from the stats queue one at a time, asks for each one's page and puts what it says
 * into the pirate table, the rank rosters and the icon codes. tick() starts a read, the callback
 * made in readNext() receives the page, and finish() decides whether it counts. busy_ keeps two
 * reads from overlapping, and read_ tells a current page from one asked for before cancel().
 * requestStats() stands at the other end and decides whether a name enters the queue.
 */
#include "web/StatsReader.h"

#include "core/Context.h"
#include "core/Prompter.h"
#include "crew/IconCodes.h"
#include "database/PirateTable.h"
#include "platform/Web.h"
#include "web/CrewNameFile.h"
#include "web/PageLines.h"
#include "web/Puzzles.h"
#include "web/StatsPage.h"
#include "web/WebAddress.h"

#include <QDate>

namespace th {

namespace {

// Longest line kept whole; the page goes on in a new line after it.
constexpr int statsLineLimit = 500;
constexpr int coolDownDays = 7;
constexpr int heartyRowOffset = 3; // ratings start in column 3

// "yy/mm/dd" as a date of this century; 2000-01-01 when unreadable or "none".
QDate stampDate(const QString& stamp) {
    // The format wants a four-digit year, so "24/03/09" is read as "2024/03/09"; an empty stamp
    // becomes just "20" and takes the fallback date.
    const QDate date =
        QDate::fromString(QStringLiteral("20") + stamp, QStringLiteral("yyyy/MM/dd"));
    return date.isValid() ? date : QDate(2000, 1, 1);
}

} // namespace

StatsReader::StatsReader(Context& ctx, PirateTable& table, Web& web, Prompter& prompter)
    : ctx_(ctx), table_(table), web_(web), prompter_(prompter) {}

void StatsReader::tick() {
    if (ctx_.statsQueue.isEmpty() || pacing_ >= 1 || ctx_.chatQueue.paused() || busy_) {
        return;
    }
    // Set before the read starts: finish() shortens the wait after a failure, and setting it
    // afterwards could overwrite that.
    pacing_ = ticksAfterRead;
    readNext();
}

void StatsReader::countDown() {
    if (pacing_ > 0) {
        --pacing_;
    }
}

void StatsReader::readNext(std::function<void(bool)> done) {
    if (busy_ || ctx_.statsQueue.isEmpty()) {
        return;
    }
    busy_ = true;
    // The entry leaves the queue before its page is asked for, and a failed read does not put it
    // back.
    const StatsQueue::Entry entry = ctx_.statsQueue.takeFirst();
    const bool silent = entry.read == StatsQueue::Read::Silent;
    web_.get(pirateAddress(ctx_.webAddress, ctx_.identity.ocean, entry.name),
             [this, read = read_, name = entry.name, silent,
              done = std::move(done)](const QString& body) {
                 // A dropped page must leave busy_ alone, as a newer read may own it by now;
                 // `done` is not called either.
                 if (read != read_) {
                     return;
                 }
                 const bool stored = finish(name, silent, body);
                 if (done) {
                     done(stored);
                 }
             });
}

void StatsReader::cancel() {
    // The request itself goes on. busy_ has to be released here because the dropped callback never
    // reaches finish().
    ++read_;
    busy_ = false;
}

bool StatsReader::finish(const QString& name, bool silent, const QString& body) {
    const QStringList lines = splitPage(body, statsLineLimit);
    // Only the pirate's own stats page changes his record: a maintenance or error page does not.
    const bool read = !isShortPage(lines) && isStatsPageOf(lines, name);
    if (read) {
        const bool ownPage = name.compare(ctx_.identity.name, Qt::CaseInsensitive) == 0;
        const StatsPage stats = parseStatsPage(lines, ownPage);
        if (ownPage) {
            // Must come before store(): updateRoster() compares the pirate's crew with the own
            // crew name set here.
            applyOwnPage(stats);
        }
        store(name, stats);
    } else {
        if (!silent) {
            prompter_.show({QStringLiteral("Close"),
                            QStringLiteral("Tallyhand was not able to load the stats for ") + name +
                                QStringLiteral(". (Cannot connect to webpage)"),
                            QString(),
                            QStringLiteral("Close"),
                            {}});
        }
        pacing_ = ticksAfterFailure;
    }
    busy_ = false;
    emit readFinished();
    return read;
}

void StatsReader::applyOwnPage(const StatsPage& stats) {
    ctx_.ownExperience = stats.ownExperience;
    ctx_.ownStandings = stats.ownStandings;
    // The page is the truth. A pirate without a crew (an independent one says so, with no crew
    // id) is unlinked: three empty values, not a crew called "Independent Pirate".
    const bool inCrew = !stats.crewId.isEmpty();
    ctx_.ownCrew.name = inCrew ? stats.crew : QString();
    ctx_.ownCrew.flagName = inCrew ? stats.flag : QString();
    ctx_.ownCrew.crewId = stats.crewId;
    writeCrewName(ctx_, ctx_.ownCrew);

    ctx_.heartyList.clear();
    for (const QString& hearty : stats.hearties) {
        ctx_.heartyList.append(QStringLiteral("999") + hearty);
        HeartyTable::Row row;
        row[0] = hearty;
        row[1] = QStringLiteral("-");
        const auto record = table_.find(ctx_.identity.ocean, hearty);
        for (std::size_t k = 0; k < puzzles().size(); ++k) {
            // Columns count from 1 and the array from 0, so the first rating goes to row[2], right
            // after the name and the dash. A hearty without a record gets 0 for each rating.
            row[heartyRowOffset - 1 + k] =
                QString::number(record ? (*record).*puzzles()[k].rating : 0);
        }
        // The name was appended above, so the first hearty is row 1, not row 0.
        ctx_.heartyTable.setRow(int(ctx_.heartyList.size()), row);
    }
}

void StatsReader::store(const QString& name, const StatsPage& stats) {
    const PirateTable::DisplayHold hold(table_);
    const QString& ocean = ctx_.identity.ocean;
    const std::optional<PirateRecord> known = table_.find(ocean, name);
    // Starting from the known record keeps the fields that the page does not give.
    PirateRecord record = known ? *known : PirateRecord::make(ocean, name);
    stats.applyTo(record);
    record.lastUpdate = ctx_.todayStamp;
    // Every field in one write, so a failed store never leaves half a record.
    if (!(known ? table_.update(known->oceanName, record) : table_.create(record))) {
        return;
    }
    updateRoster(record.name, record.rank, record.crew);
    icons::storeIconCode(ctx_, record.name, icons::iconCode(ctx_, record));
}

void StatsReader::updateRoster(const QString& name, const QString& rank, const QString& crew) {
    auto& rosters = ctx_.ownCrew.rankRosters;
    // He is taken out of each roster first, so a changed rank moves him and a pirate who left the
    // crew disappears.
    for (QStringList& roster : rosters) {
        roster.removeAll(name);
    }
    // The rank check matters when both crew names are empty: they compare equal though there is no
    // crew.
    if (crew != ctx_.ownCrew.name || rank.isEmpty()) {
        return;
    }
    const qsizetype k = ctx_.reference.crewRanks.indexOf(rank);
    if (k >= 0 && k < qsizetype(rosters.size())) {
        rosters[std::size_t(k)].append(name);
        rosters[std::size_t(k)].sort();
    }
}

Result<void, Refusal> requestStats(Context& ctx, const PirateTable& table, const QString& name) {
    // A name the queue does not accept counts as success, so the caller gets no notice to show.
    if (!ctx.statsQueue.accepts(name)) {
        return {};
    }
    const auto record = table.find(ctx.identity.ocean, name);
    const QDate last = stampDate(record ? record->lastUpdate : QString());
    const qint64 days = last.daysTo(stampDate(ctx.todayStamp));
    // Last read on 24/03/05 and asked for on 24/03/09 makes 4 days, so the notice says 3 more.
    if (days < coolDownDays && name.compare(ctx.identity.name, Qt::CaseInsensitive) != 0) {
        return refuse(QStringLiteral("This pirate may not be updated again for another ") +
                      QString::number(coolDownDays - days) + QStringLiteral(" days."));
    }
    ctx.statsQueue.requestFirst(name, StatsQueue::Read::Reported);
    return {};
}

} // namespace th
