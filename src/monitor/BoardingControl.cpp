/*
 * Reacts to chat lines about pirates boarding, leaving, being planked and taking jobs, and turns
 * them into alerts, queued chat commands, pay cut and black list entries, and record counts. The
 * handlers share the boarding state in the context, so what one line stores decides what a later
 * one does. A job line stores a permission request that the boarding step turns into a permit; a
 * witnessed planking is remembered until the pirate's departure is handled, where it becomes an
 * offence. Automatic plankings go into a separate list, which keeps them out of that memory. The
 * two countdown methods age the alerts and memories by one step per call, so how long a request or
 * planking counts depends on how often they run.
 */
#include "monitor/BoardingControl.h"

#include "core/Context.h"
#include "core/Names.h"
#include "core/OptionEntries.h"
#include "crew/BlackListing.h"
#include "crew/JobRecords.h"
#include "crew/ListEntries.h"
#include "crew/ListFiles.h"
#include "crew/Permissions.h"
#include "crew/SortedLists.h"
#include "database/PirateTable.h"
#include "database/ShownPirate.h"
#include "monitor/ChatLine.h"
#include "monitor/PatternTable.h"
#include "settings/SoundCue.h"

#include <algorithm>
#include <limits>

namespace th {

namespace {

// Once the auto-planked list grows past the limit, its oldest part is cut from the front: a size
// of 101 becomes 52. The names left at the end are the recent ones, whose planking lines may still
// be on their way through the chat.
constexpr int autoPlankTellLimit = 100;
constexpr int autoPlankDrop = 49;

// A name with a blank is not handled as a player here: it is exempt from auto planking, gets no
// offences and is not noted as a speaker.
bool hasBlank(const QString& name) {
    return name.contains(QLatin1Char(' '));
}

// Stops at the largest int, because signed overflow is undefined behaviour.
void increment(int& count) {
    if (count < std::numeric_limits<int>::max()) {
        ++count;
    }
}

// The text between `before` and the next `after`; nothing when either is missing.
std::optional<QString> between(const QString& text, const QString& before, const QString& after) {
    const qsizetype start = text.indexOf(before);
    if (start < 0) {
        return std::nullopt;
    }
    const qsizetype from = start + before.size();
    // The search starts behind the first marker, so an earlier match of the second one cannot end
    // the text. In "Ann forced Bob to walk" the first marker starts at 3, the text at 11 and " to
    // " at 14, which gives "Bob". Markers that touch give an empty string, not a missing value, so
    // callers still have to check the content.
    const qsizetype end = text.indexOf(after, from);
    if (end < 0) {
        return std::nullopt;
    }
    return text.mid(from, end - from);
}

} // namespace

BoardingControl::BoardingControl(Context& ctx, const PatternTable& patterns, PirateTable& table,
                                 ShownPirate& shown, SoundPlayer* sound)
    : ctx_(ctx), patterns_(patterns), table_(table), shown_(shown), sound_(sound) {}

void BoardingControl::post(const QString& text) {
    ctx_.channels.post(QStringLiteral("THLog"), text);
}

void BoardingControl::play(int soundOption, const char* file) {
    playAlertSound(ctx_, sound_, soundOption, QLatin1String(file));
}

// Keeps two alerts. The current one moves to the previous place with whatever countdown it has
// left, and the one that stood there is lost even if it had not run out.
void BoardingControl::alert(const QString& text, const QString& colour) {
    BoardingState& b = ctx_.boarding;
    b.previousAlert = b.currentAlert;
    b.currentAlert = {text, BoardingState::alertTicks, colour};
}

void BoardingControl::listAlerts(const QString& name) {
    // Each entry of the name alerts (a list may hold one name more than once).
    for (qsizetype n =
             lists::sorted::nameMatchCount(ctx_.lists.goldList, name, Qt::CaseInsensitive);
         n > 0; --n) {
        alert(name, QStringLiteral("yellow"));
        play(soundoption::goldListAlert, "GoldList.wav");
        ctx_.desktopAlerts.raise(QStringLiteral("Gold list: ") + name,
                                 name + QStringLiteral(" is on your gold list."));
    }
    // Black comes after gold, so for a name on both lists the black alert ends as the current one
    // and the gold alert as the previous one.
    for (qsizetype n =
             lists::sorted::nameMatchCount(ctx_.lists.blackList, name, Qt::CaseInsensitive);
         n > 0; --n) {
        alert(name, QStringLiteral("red"));
        play(soundoption::blackListAlert, "BlackList.wav");
        ctx_.desktopAlerts.raise(QStringLiteral("Black list: ") + name,
                                 name + QStringLiteral(" is on your black list."));
    }
}

void BoardingControl::sighting(ChatLine& line) {
    if (!patterns_.matches(line, chatpattern::pirateSighted)) {
        return;
    }
    // Blanks inside the name are dropped here, unlike the boarding line.
    const qsizetype end = line.body.indexOf(QLatin1String(" has "));
    // Without " has " the whole body is taken as the name, and the player name check below decides
    // whether it is usable.
    QString name = end < 0 ? line.body : line.body.left(end);
    name.remove(QLatin1Char(' '));
    if (isPlayerName(name)) {
        listAlerts(name);
    }
    line.recognised = true;
}

void BoardingControl::onBoarding(const QString& name) {
    BoardingState& b = ctx_.boarding;
    listAlerts(name);
    // This has to come before the exemption check, which reads the permitted list: a pirate whose
    // request is still remembered is permitted here and so not planked a few lines further on.
    if (b.ptbOn && b.requestList.contains(nameToken(name))) {
        b.permittedList += nameToken(name);
    }
    if (!ctx_.options.pillage[pillageoption::autoPlank] || exemptFromAutoPlank(name)) {
        return;
    }
    // Asked after the exemptions, so a permitted pirate or an ocean master causes no held back
    // message.
    if (mayBeUnlistedCrewmate(name)) {
        holdBack(name);
        return;
    }
    plank(name);
}

// Says yes only while the officer's crew is known, every rank roster is empty, and neither the
// black lists nor the pirate's record settle the matter. One filled roster is enough to count the
// rosters as read, and then a name missing from them gets no benefit of the doubt.
bool BoardingControl::mayBeUnlistedCrewmate(const QString& name) const {
    // A pirate with no crew on record has no crewmates to spare.
    const OwnCrew& own = ctx_.ownCrew;
    const bool rosterKnown =
        std::any_of(own.rankRosters.begin(), own.rankRosters.end(),
                    [](const QStringList& roster) { return !roster.isEmpty(); });
    if (!own.known() || rosterKnown) {
        return false;
    }
    // The officer's own word outweighs the doubt.
    const PirateLists& lists = ctx_.lists;
    if (lists::sorted::nameMatchCount(lists.blackList, name, Qt::CaseInsensitive) > 0 ||
        lists.permBlackList.contains(name, Qt::CaseInsensitive)) {
        return false;
    }
    // A pirate on record with another crew than the officer's is no crewmate.
    const auto record = table_.find(ctx_.identity.ocean, name);
    // An empty or "Unknown" crew proves nothing, so such a record leaves the doubt standing, just
    // as having no record does.
    const auto knownCrew = [](const QString& crew) {
        return !crew.isEmpty() && crew != QLatin1String("Unknown");
    };
    return !(record && knownCrew(record->crew) && record->crew != own.name);
}

void BoardingControl::holdBack(const QString& name) {
    BoardingState& b = ctx_.boarding;
    // The long explanation is posted once, while the flag is unset; the short line with the name
    // follows for every pirate held back.
    if (!b.unknownRosterTold) {
        b.unknownRosterTold = true;
        post(QStringLiteral("- Auto Plank is holding back: the crew roster could not be read, "
                            "so a pirate who may be a crewmate is not planked. Black listed "
                            "pirates still are; load the crew to plank as before."));
    }
    post(QStringLiteral("- Auto Plank held back: ") + name);
}

bool BoardingControl::exemptFromAutoPlank(const QString& name) const {
    const BoardingState& b = ctx_.boarding;
    if (hasBlank(name) || (b.ptbOn && b.permittedList.contains(nameToken(name))) ||
        ctx_.reference.oceanMasters.contains(name)) {
        return true;
    }
    // Ranks up to and including the immune one are exempt: an index of 2 checks rosters 0, 1 and
    // 2. A rank name missing from the list gives -1, so the loop never runs and no roster exempts
    // anyone. The second bound keeps the index inside the roster array.
    const qsizetype immune = ctx_.reference.crewRanks.indexOf(ctx_.options.immuneRank);
    for (qsizetype rank = 0; rank <= immune && rank < OwnCrew::rosterCount; ++rank) {
        if (ctx_.ownCrew.rankRosters[std::size_t(rank)].contains(name)) {
            return true;
        }
    }
    return false;
}

void BoardingControl::plank(const QString& name) {
    BoardingState& b = ctx_.boarding;
    ctx_.chatQueue.enqueue(QStringLiteral("/plank ") + name, QStringLiteral("Auto-plank"));
    // The fixed permission text takes the place of the user's own plank message while permission
    // is required. Otherwise an empty message means the pirate is planked without a tell.
    if (b.ptbOn) {
        ctx_.chatQueue.enqueue(QStringLiteral("/tell ") + name +
                                   QStringLiteral(" Sorry mate, this vessel requires permission to "
                                                  "board. Please send a message to the commanding "
                                                  "officer requesting PTB."),
                               QStringLiteral("Auto-plank"));
    } else if (!ctx_.options.plankMessage.isEmpty()) {
        ctx_.chatQueue.enqueue(QStringLiteral("/tell ") + name + QLatin1Char(' ') +
                                   ctx_.options.plankMessage,
                               QStringLiteral("Auto-plank"));
    }
    // Lets plankWitness recognise the resulting chat line as this program's own planking and not
    // remember it as an offence.
    b.autoPlankedList += nameToken(name);
    if (b.autoPlankedList.size() > autoPlankTellLimit) {
        b.autoPlankedList.remove(0, autoPlankDrop);
    }
    post(QStringLiteral("- Auto Plank: ") + name);
}

// Pirates whose offences are not recorded: names with a blank, the user, and, if the option is on,
// crewmates. Crewmates are told by the crew in their stored record, so a pirate without a record
// is not excluded.
bool BoardingControl::excluded(const QString& name) const {
    if (hasBlank(name) || name == ctx_.identity.name) {
        return true;
    }
    if (!ctx_.options.pillage[pillageoption::ignoreCrewmateOffences]) {
        return false;
    }
    const auto record = table_.find(ctx_.identity.ocean, name);
    return record && record->crew == ctx_.ownCrew.name;
}

bool BoardingControl::remembersPlank(const QString& name) const {
    for (const PlankSlot& slot : ctx_.boarding.plankMemory) {
        // An empty name marks a free slot, so it must not match.
        if (!slot.name.isEmpty() && slot.name == name) {
            return true;
        }
    }
    return false;
}

void BoardingControl::onDeparture(const QString& name) {
    PirateLists& lists = ctx_.lists;
    const auto& pillage = ctx_.options.pillage;
    const bool fighting = ctx_.vessel.fighting();
    // Lives to the end of the method, so it spans the updates of both the desertion part and the
    // planking part.
    const PirateTable::DisplayHold hold(table_);
    if (fighting) {
        // A name already on the pay cut list gets no second entry, and its record is not counted
        // again. Matching is case sensitive here, unlike in the alerts.
        if (pillage[pillageoption::payCutOnDesert] &&
            !lists::sorted::anyNameMatch(lists.payCutList, name, Qt::CaseSensitive) &&
            !excluded(name)) {
            lists::insertSorted(lists.payCutList,
                                lists::withReason(name, QStringLiteral("Deserter")));
            if (const std::optional<PirateRecord> found = table_.find(ctx_.identity.ocean, name)) {
                PirateRecord record = *found;
                record.lastOffence = ctx_.todayStamp + QStringLiteral(" (Desertion)");
                increment(record.desertions);
                // A failed store is reported by the table itself; nothing more to do here.
                std::ignore = table_.update(found->oceanName, record);
            }
            post(QStringLiteral("- Pay Cut: ") +
                 lists::withReason(name, QStringLiteral("Deserter")));
        }
        // A gold listed pirate is never black listed for deserting, and the recordOffences switch
        // must be on. Unlike the pay cut list, the black list is saved to its file after the
        // change.
        if (pillage[pillageoption::blackListOnDesert] &&
            !lists::sorted::anyNameMatch(lists.blackList, name, Qt::CaseSensitive) &&
            !lists::sorted::anyNameMatch(lists.goldList, name, Qt::CaseSensitive) &&
            ctx_.boarding.recordOffences && !excluded(name)) {
            lists::insertSorted(lists.blackList,
                                lists::withReason(name, QStringLiteral("Deserter")));
            blacklisting::countBlackListing(ctx_, table_, name);
            post(QStringLiteral("- BlackList Add: ") +
                 lists::withReason(name, QStringLiteral("Deserter")));
            listfiles::save(ctx_, StoredList::Black);
        }
    }
    // From here on the departure counts as a planking, in battle or not. A pirate whose slot has
    // run out is handled as a plain departure.
    if (!remembersPlank(name)) {
        return;
    }
    if (pillage[pillageoption::payCutOnPlank]) {
        const qsizetype old =
            lists::sorted::lastNameMatch(lists.payCutList, name, Qt::CaseSensitive);
        // The old entry goes first, so the pirate ends up with one entry for this event: a
        // "Deserter" entry made above becomes "Plank". An excluded pirate loses the old entry and
        // gets no new one.
        if (old >= 0) {
            lists.payCutList.removeAt(old);
        }
        if (!excluded(name)) {
            lists::insertSorted(lists.payCutList, lists::withReason(name, QStringLiteral("Plank")));
            // Looked up again instead of reusing the earlier copy, so that a desertion stored
            // above is not overwritten with old counts.
            if (const std::optional<PirateRecord> found = table_.find(ctx_.identity.ocean, name)) {
                PirateRecord record = *found;
                record.lastOffence = ctx_.todayStamp + QStringLiteral(" (Planked)");
                increment(record.planks);
                // The departure was already counted as a desertion.
                if (fighting && record.desertions > 0) {
                    --record.desertions;
                }
                // A failed store is reported by the table itself; nothing more to do here.
                std::ignore = table_.update(found->oceanName, record);
            }
            post(QStringLiteral("- Pay Cut: ") + lists::withReason(name, QStringLiteral("Plank")));
        }
    }
    if (pillage[pillageoption::blackListOnPlank]) {
        blackListPlanked(name);
    }
    play(soundoption::plankSplash, "plank.wav");
}

// Gold listed pirates are left alone. For others the last matching entry is removed before the new
// one goes in, so the reason changes to "Plank" without a duplicate. Called both when a planked
// pirate leaves and directly from plankWitness.
void BoardingControl::blackListPlanked(const QString& name) {
    PirateLists& lists = ctx_.lists;
    if (lists::sorted::anyNameMatch(lists.goldList, name, Qt::CaseSensitive)) {
        return;
    }
    const qsizetype old = lists::sorted::lastNameMatch(lists.blackList, name, Qt::CaseSensitive);
    if (old >= 0) {
        lists.blackList.removeAt(old);
    }
    if (excluded(name) || !ctx_.boarding.recordOffences) {
        // The file follows the list even when no new entry replaces the old one.
        if (old >= 0) {
            listfiles::save(ctx_, StoredList::Black);
        }
        return;
    }
    lists::insertSorted(lists.blackList, lists::withReason(name, QStringLiteral("Plank")));
    blacklisting::countBlackListing(ctx_, table_, name);
    post(QStringLiteral("- BlackList Add: ") + lists::withReason(name, QStringLiteral("Plank")));
    listfiles::save(ctx_, StoredList::Black);
}

void BoardingControl::plankWitness(ChatLine& line) {
    if (!patterns_.matches(line, chatpattern::forcedToWalkPlank)) {
        return;
    }
    const auto victim = between(line.body, QStringLiteral(" forced "), QStringLiteral(" to "));
    if (!victim || !isGameName(*victim)) {
        return;
    }
    line.recognised = true;
    BoardingState& b = ctx_.boarding;
    if (b.autoPlankedList.contains(nameToken(*victim))) {
        return; // planked by this program
    }
    // Shifts the slots back by one to free the front for the newest victim; the oldest slot drops
    // out even if its countdown has not ended. The move must run backwards because source and
    // target overlap.
    std::move_backward(b.plankMemory.begin(), b.plankMemory.end() - 1, b.plankMemory.end());
    b.plankMemory[0] = {*victim, BoardingState::plankTicks};
    // With both options on, the victim is black listed as soon as the line is seen, without
    // waiting for a departure. The pay cut still waits for onDeparture.
    if (ctx_.options.pillage[pillageoption::recordAllPlankings] &&
        ctx_.options.pillage[pillageoption::blackListOnPlank]) {
        const PirateTable::DisplayHold hold(table_);
        blackListPlanked(*victim);
    }
}

void BoardingControl::jobTaken(ChatLine& line) {
    if (!patterns_.matches(line, chatpattern::acceptedJob)) {
        return;
    }
    // Takes the first word and cuts it at a double quote, if it has one.
    const QString name = line.body.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('"'), 0, 0);
    line.recognised = true;
    if (!isPlayerName(name)) {
        return;
    }
    BoardingState& b = ctx_.boarding;
    if (b.ptbOn) {
        b.requestList += nameToken(name);
        // One countdown serves the whole request list, so a new request also renews the older
        // ones.
        b.requestMemory = BoardingState::requestTicks;
        // Must run before the recent speakers are read below, since first() needs a list that is
        // not empty.
        permissions::noteSpeaker(ctx_, name);
        // While a highlight runs, the chosen speaker stays put, so a new request does not replace
        // the pirate being pointed out. In battle the block below overrides this and starts the
        // highlight anew.
        if (b.highlight == 0) {
            b.chosenSpeaker = b.recentSpeakers.first();
        }
        if (ctx_.vessel.fighting()) {
            b.chosenSpeaker = b.recentSpeakers.first();
            b.highlight = BoardingState::highlightTicks;
            play(soundoption::ptbAlert, "PTB.wav");
        }
    }
    // Unlike the other handlers, a job taken shows the jobber in the details window.
    if (const std::optional<PirateRecord> found = table_.find(ctx_.identity.ocean, name)) {
        countJob(ctx_, table_, *found);
        shown_.show(ctx_.identity.ocean, name);
    } else if (table_.create(newcomerRecord(ctx_, name, QStringLiteral("Unknown")))) {
        shown_.show(ctx_.identity.ocean, name);
    }
    // A failed store is reported by the table itself; the pirate shown then stays.
}

void BoardingControl::quotedLine(const ChatLine& line) {
    BoardingState& b = ctx_.boarding;
    const QString& speaker = line.speaker;
    // The user's own lines carry either the pirate name or "You"; both are left out, as are lines
    // without a speaker.
    const bool other =
        !speaker.isEmpty() && speaker != ctx_.identity.name && speaker != QLatin1String("You");
    if (other && !hasBlank(speaker)) {
        permissions::noteSpeaker(ctx_, speaker);
        if (b.ptbOn && b.highlight == 0) {
            b.chosenSpeaker = b.recentSpeakers.first();
        }
    }
    // The raw line is put in upper case first, so "ptb" and "Ptb" count too. Such a request takes
    // over the chosen speaker even while another highlight is running.
    if (other && b.ptbOn && line.raw.toUpper().contains(QLatin1String("PTB")) &&
        !b.recentSpeakers.isEmpty()) {
        b.chosenSpeaker = b.recentSpeakers.first();
        b.highlight = BoardingState::highlightTicks;
        play(soundoption::ptbAlert, "PTB.wav");
        ctx_.desktopAlerts.raise(QStringLiteral("Permission to board: ") + speaker,
                                 line.raw.mid(11).trimmed());
    }
}

void BoardingControl::crewListAlert(ChatLine& line) {
    if (!patterns_.matches(line, chatpattern::acceptedJobbingPosition)) {
        return;
    }
    const auto crew =
        between(line.body, QStringLiteral("jobbing position with '"), QStringLiteral("'"));
    if (crew) {
        // The first list entry is skipped here and in the black list loop, so a crew name must
        // stand at index 1 or later to raise an alert.
        for (const QString& entry : ctx_.lists.crewGoldList.mid(1)) {
            if (entry.compare(*crew, Qt::CaseInsensitive) == 0) {
                alert(QStringLiteral("GoldList Crew"), QStringLiteral("yellow"));
                play(soundoption::goldListAlert, "GoldList.wav");
                ctx_.desktopAlerts.raise(QStringLiteral("Gold list crew: ") + *crew,
                                         QStringLiteral("A pirate of ") + *crew +
                                             QStringLiteral(", on your crew gold list, took a "
                                                            "jobbing position."));
            }
        }
        for (const QString& entry : ctx_.lists.crewBlackList.mid(1)) {
            if (entry.compare(*crew, Qt::CaseInsensitive) == 0) {
                alert(QStringLiteral("BlackList Crew"), QStringLiteral("red"));
                play(soundoption::blackListAlert, "BlackList.wav");
                ctx_.desktopAlerts.raise(QStringLiteral("Black list crew: ") + *crew,
                                         QStringLiteral("A pirate of ") + *crew +
                                             QStringLiteral(", on your crew black list, took a "
                                                            "jobbing position."));
            }
        }
    }
    // The line counts as recognised even when no crew could be read from it or the crew is on
    // neither list.
    line.recognised = true;
}

void BoardingControl::countDownAlerts() {
    BoardingState& b = ctx_.boarding;
    // Read before the countdown drops below, so the picture follows the value the alert had when
    // this call began. From 17 down the picture stays cleared while the alert text lives on.
    const int current = b.currentAlert.countdown;
    if (!b.currentAlert.text.isEmpty() && current > 17) {
        // The warning picture blinks: shown at 20 and 18, hidden at 19.
        const bool shown = current == 20 || current == 18;
        b.warningPicture = !shown                                          ? QString()
                           : b.currentAlert.colour == QLatin1String("red") ? QStringLiteral("black")
                                                                           : QStringLiteral("gold");
    } else {
        b.warningPicture.clear();
    }
    for (AlertLine* alert : {&b.currentAlert, &b.previousAlert}) {
        if (alert->text.isEmpty()) {
            continue;
        }
        // The text is cleared in the same call that reaches zero: a countdown of 1 ends now, not
        // on the next call. An empty text marks the alert as unused.
        alert->countdown = std::max(0, alert->countdown - 1);
        if (alert->countdown == 0) {
            alert->text.clear();
        }
    }
    // Ends the time in which a departure still counts as a planking; clearing the name frees the
    // slot for remembersPlank.
    for (PlankSlot& slot : b.plankMemory) {
        if (slot.name.isEmpty()) {
            continue;
        }
        slot.countdown = std::max(0, slot.countdown - 1);
        if (slot.countdown == 0) {
            slot.name.clear();
        }
    }
}

void BoardingControl::countDownMemories() {
    BoardingState& b = ctx_.boarding;
    if (b.highlight > 0) {
        // Tested before the decrement, so 15, 13 and 11 show yellow and every other value white.
        // The last step, at 1, leaves the colour white, and at 0 it is no longer touched.
        const bool flash = b.highlight == 15 || b.highlight == 13 || b.highlight == 11;
        b.speakerColour = flash ? QStringLiteral("yellow") : QStringLiteral("white");
        --b.highlight;
    }
    if (b.requestMemory > 0) {
        --b.requestMemory;
    }
    // Runs in the same call that counts 1 down to 0, and again on each later call while no request
    // is remembered. A pirate boarding after that is no longer permitted on the strength of the
    // old request.
    if (b.requestMemory == 0) {
        b.requestList.clear();
    }
}

} // namespace th
