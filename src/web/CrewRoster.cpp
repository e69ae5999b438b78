#include "web/CrewRoster.h"

#include "core/Context.h"
#include "database/PirateTable.h"
#include "platform/Web.h"
#include "web/CrewNameFile.h"
#include "web/PageLines.h"
#include "web/WebAddress.h"

namespace th {

CrewRoster::CrewRoster(Context& ctx, PirateTable& table, Web& web)
    : QObject(), ctx_(ctx), table_(table), web_(web) {}

void CrewRoster::read(const QString& crewId, PageRead done) {
    web_.get(crewAddress(ctx_.webAddress, ctx_.identity.ocean, crewId),
             [this, done = std::move(done)](const QString& body) { done(page(body)); });
}

std::optional<CrewPage> CrewRoster::page(const QString& body) const {
    // Crew pages are split without a line limit.
    const QStringList lines = splitPage(body, 0);
    if (isShortPage(lines)) {
        return std::nullopt;
    }
    // A page without the crew's title (a maintenance or error page) is a failed read: it must
    // not unlink the pirate from his crew.
    CrewPage page = parseCrewPage(lines, ctx_.reference.crewRanks, ctx_.identity.name);
    if (page.crewName.isEmpty()) {
        return std::nullopt;
    }
    return page;
}

bool CrewRoster::apply(const CrewPage& page) {
    OwnCrew& own = ctx_.ownCrew;
    own.name = page.crewName;
    own.flagName = page.flagName;
    if (!page.ownFound) {
        return false;
    }
    const QString& ocean = ctx_.identity.ocean;
    const PirateTable::DisplayHold hold(table_);
    for (const CrewMember& member : page.members) {
        if (abortRequested_) {
            break;
        }
        const qsizetype k = ctx_.reference.crewRanks.indexOf(member.rank);
        if (k >= 0 && k < qsizetype(own.rankRosters.size())) {
            own.rankRosters[std::size_t(k)].append(member.name);
        }
        const std::optional<PirateRecord> known = table_.find(ocean, member.name);
        PirateRecord record = known ? *known : PirateRecord::make(ocean, member.name);
        record.rank = member.rank;
        record.crew = own.name;
        record.flag = own.flagName;
        if (known) {
            // A failed store is reported by the table itself; nothing more to do here.
            std::ignore = table_.update(known->oceanName, record);
        } else {
            // A failed store is reported by the table itself; nothing more to do here.
            std::ignore = table_.create(record);
        }
    }
    return true;
}

void CrewRoster::resetCrewRecords() {
    const QString crew = ctx_.ownCrew.name;
    const PirateTable::DisplayHold hold(table_);
    for (const PirateRecord& member : table_.crewMembers(crew)) {
        if (const std::optional<PirateRecord> found = table_.find(member.ocean, member.name)) {
            PirateRecord record = *found;
            record.rank = QStringLiteral("Jobber");
            record.crew = QStringLiteral("Unknown");
            record.flag = QStringLiteral("Unknown");
            // A failed store is reported by the table itself; nothing more to do here.
            std::ignore = table_.update(found->oceanName, record);
        }
    }
}

void CrewRoster::clearRosters() {
    for (QStringList& roster : ctx_.ownCrew.rankRosters) {
        roster.clear();
    }
}

void CrewRoster::unlink() {
    ctx_.ownCrew.name.clear();
    ctx_.ownCrew.flagName.clear();
    ctx_.ownCrew.crewId.clear();
    saveLink();
}

void CrewRoster::saveLink() {
    writeCrewName(ctx_, ctx_.ownCrew);
}

void CrewRoster::loadAtStartUp(std::function<void()> done) {
    // An abort left over from the crew window must not stop this walk.
    clearAbort();
    read(ctx_.ownCrew.crewId, [this, done = std::move(done)](const std::optional<CrewPage>& page) {
        if (!page) {
            ctx_.loadNotice = QStringLiteral("Tallyhand was unable to load your most recent crew "
                                             "list. Your crew information may be out of date.");
        } else {
            resetCrewRecords();
            if (!apply(*page)) {
                unlink();
                ctx_.loadNotice = QStringLiteral("Your pirate is no longer in your nominated crew. "
                                                 "Your crew has been set to Unknown status.");
            }
        }
        done();
    });
}

void CrewRoster::countDown() {
    if (coolDown_ > 0 && --coolDown_ == 0) {
        emit coolDownEnded();
    }
}

} // namespace th
