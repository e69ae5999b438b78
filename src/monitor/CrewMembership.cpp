#include "monitor/CrewMembership.h"

#include "core/Context.h"
#include "core/Names.h"
#include "core/Prompter.h"
#include "crew/IconCodes.h"
#include "crew/JobRecords.h"
#include "database/PirateTable.h"
#include "monitor/ChatLine.h"
#include "monitor/PatternTable.h"
#include "web/CrewNameFile.h"

#include <algorithm>

namespace th {

namespace {

// Position 12 up to a blank or double quote.
QString firstWord(const ChatLine& line) {
    // Without a blank or quote the whole body is returned, and an empty body gives an empty name;
    // callers check the result with isPlayerName().
    QString word;
    for (const QChar c : line.body) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('"')) {
            break;
        }
        word += c;
    }
    return word;
}

} // namespace

bool CrewMembership::namesOwnCrew(const ChatLine& line) const {
    // The quotes are part of the search, so an own crew called Sea Dogs is not found in a line
    // naming 'Sea Dogs Two'.
    return ctx_.ownCrew.known() &&
           line.raw.contains(QLatin1Char('\'') + ctx_.ownCrew.name + QLatin1Char('\''));
}

void CrewMembership::handle(ChatLine& line) {
    if (patterns_.matches(line, chatpattern::joinedTheCrew)) {
        if (namesOwnCrew(line)) {
            memberJoined(firstWord(line));
        }
        line.recognised = true;
    }
    if (patterns_.matches(line, chatpattern::leftTheCrew)) {
        if (namesOwnCrew(line)) {
            memberLeft(firstWord(line));
        }
        line.recognised = true;
    }
    if (patterns_.matches(line, chatpattern::youJoinedCrew)) {
        resetOwnCrew();
        prompter_.show({QStringLiteral("CrewUpdate"),
                        QStringLiteral("You have joined a new crew. Would you like to update your "
                                       "crew information in Tallyhand?"),
                        QStringLiteral("Yes"),
                        QStringLiteral("No"),
                        {}});
        line.recognised = true;
    }
    if (patterns_.matches(line, chatpattern::youLeftCrew)) {
        if (namesOwnCrew(line)) {
            resetOwnCrew();
            prompter_.show({QStringLiteral("Close"),
                            QStringLiteral("You have left your crew. Your crew status has been set "
                                           "to unknown."),
                            {},
                            QStringLiteral("Close"),
                            {}});
        }
        line.recognised = true;
    }
}

void CrewMembership::memberJoined(const QString& name) {
    if (!isPlayerName(name)) {
        return;
    }
    // A new member goes into the roster of the last reference rank, capped at rosterCount. With 7
    // ranks that fit, the index is 6; with none loaded, max() keeps it at 0 instead of -1.
    const int ranks =
        int(std::min<qsizetype>(ctx_.reference.crewRanks.size(), OwnCrew::rosterCount));
    QStringList& lowest = ctx_.ownCrew.rankRosters[std::size_t(std::max(ranks, 1) - 1)];
    if (!lowest.contains(name)) {
        lowest << name;
        lowest.sort(Qt::CaseInsensitive);
    }
    store(name, QStringLiteral("Cabin Person"), ctx_.ownCrew.name, ctx_.ownCrew.flagName, false);
    icons::rebuildIconCodes(ctx_, table_);
    ctx_.channels.post(QStringLiteral("THLog"), QStringLiteral("- New Crew Member: ") + name);
}

void CrewMembership::memberLeft(const QString& name) {
    if (!isPlayerName(name)) {
        return;
    }
    // The line does not tell the rank, so every roster is searched; those without the name stay as
    // they are.
    for (QStringList& roster : ctx_.ownCrew.rankRosters) {
        roster.removeAll(name);
    }
    const QString unknown = QStringLiteral("Unknown");
    // The last argument protects a pirate whose record already names another crew. A pirate
    // without a record still gets one, as a Jobber of unknown crew.
    store(name, QStringLiteral("Jobber"), unknown, unknown, true);
    icons::rebuildIconCodes(ctx_, table_);
    ctx_.channels.post(QStringLiteral("THLog"), QStringLiteral("- Crew Member Rmvd: ") + name);
}

// Writes rank, crew and flag into the pirate's record, or creates it with no jobs. With
// `onlyOwnCrew`, an existing record is changed only while it still names the own crew.
void CrewMembership::store(const QString& name, const QString& rank, const QString& crew,
                           const QString& flag, bool onlyOwnCrew) {
    const PirateTable::DisplayHold hold(table_);
    const QString& ocean = ctx_.identity.ocean;
    if (const std::optional<PirateRecord> found = table_.find(ocean, name)) {
        PirateRecord record = *found;
        if (onlyOwnCrew && record.crew != ctx_.ownCrew.name) {
            return;
        }
        record.rank = rank;
        record.crew = crew;
        record.flag = flag;
        // A failed store is reported by the table itself; nothing more to do here.
        std::ignore = table_.update(found->oceanName, record);
        return;
    }
    PirateRecord record = PirateRecord::make(ocean, name);
    record.rank = rank;
    record.crew = crew;
    record.flag = flag;
    // A failed store is reported by the table itself; nothing more to do here.
    std::ignore = table_.create(record);
}

void CrewMembership::resetOwnCrew() {
    // The file is written from a separate object because it gets the word "Unknown" three times,
    // while the crew in memory gets empty strings.
    OwnCrew unknown;
    unknown.name = unknown.flagName = unknown.crewId = QStringLiteral("Unknown");
    writeCrewName(ctx_, unknown);
    for (QStringList& roster : ctx_.ownCrew.rankRosters) {
        roster.clear();
    }
    ctx_.ownCrew.name.clear();
    ctx_.ownCrew.flagName.clear();
    ctx_.ownCrew.crewId.clear();
}

} // namespace th
