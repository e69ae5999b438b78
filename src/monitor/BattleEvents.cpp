/*
 * Turns chat lines into battle state: the handlers match a line against numbered patterns, then
 * update the vessel state, the battle ledger and the booty records. A battle starts in stateLines,
 * which also gathers the names on duty into battleRoster, while noteDeparture takes leavers out.
 * It ends in sinking or battleEnd, where a winners line makes battleResult rebuild the vessel
 * list. That result is kept in vessel.won until bootyChest uses it, so lines must be handled in
 * the order they came. Handlers that cut text out of line.raw rely on fixed columns, counted from
 * 1.
 */
#include "monitor/BattleEvents.h"

#include "booty/BattleLedger.h"
#include "booty/BootyRecords.h"
#include "booty/PillageState.h"
#include "core/Context.h"
#include "core/Names.h"
#include "core/OptionEntries.h"
#include "core/Prompter.h"
#include "crew/ActionPrompts.h"
#include "crew/CrewmateStats.h"
#include "crew/JobRecords.h"
#include "crew/ListEntries.h"
#include "crew/NewShipPrompt.h"
#include "crew/VesselCrew.h"
#include "database/PirateTable.h"
#include "monitor/ChatLine.h"
#include "monitor/PatternTable.h"
#include "settings/SoundCue.h"

namespace th {

namespace {

// Character position (counted from 1, stamp included) as an index.
constexpr qsizetype at(int position) {
    return position - 1;
}

bool hasBlank(const QString& name) {
    return name.contains(QLatin1Char(' '));
}

QStringList rosterNames(const VesselStatus& v) {
    QStringList names;
    // Names that left are cleared in place, so empty slots can stand between filled ones and have
    // to be skipped.
    for (const QString& name : v.battleRoster) {
        if (!name.isEmpty()) {
            names << name;
        }
    }
    return names;
}

// The first whole number in the text, thousands commas skipped; 0 when there is none.
int firstNumber(const QString& text) {
    QString digits;
    for (QChar c : text) {
        // "1,250 and 30" gives 1250: the comma is skipped and the blank after the 0 ends the
        // number. Commas before the first digit are passed over like other text.
        if (c.isDigit()) {
            digits += c;
        } else if (!digits.isEmpty() && c != QLatin1Char(',')) {
            break;
        }
    }
    // No digits at all, or a number too large for an int, also come out as 0.
    return digits.toInt();
}

} // namespace

BattleEvents::BattleEvents(Context& ctx, const PatternTable& patterns, PirateTable& table,
                           BootyRecords& booty, Prompter& prompter, SoundPlayer* sound)
    : ctx_(ctx), patterns_(patterns), table_(table), booty_(booty), prompter_(prompter),
      sound_(sound) {}

bool BattleEvents::matchesAny(const ChatLine& line, std::initializer_list<int> numbers) const {
    for (int slot : numbers) {
        if (patterns_.matches(line, slot)) {
            return true;
        }
    }
    return false;
}

void BattleEvents::post(const QString& text) {
    ctx_.channels.post(QStringLiteral("THLog"), text);
}

void BattleEvents::play(int soundOption, const char* file) {
    playAlertSound(ctx_, sound_, soundOption, QLatin1String(file));
}

void BattleEvents::sinking(ChatLine& line) {
    if (!patterns_.matches(line, chatpattern::vesselSunk)) {
        return;
    }
    VesselStatus& v = ctx_.vessel;
    v.state = QStringLiteral("onland");
    v.atlantis = false;
    // Sinking counts as a lost battle, but only if the ledger has one open. The roster is handed
    // over before it is emptied below.
    if (ctx_.ledger.current) {
        BattleLedger(ctx_).battleEnded(BattleRecord::Result::Lost, rosterNames(v));
    }
    v.battleRoster.fill({});
    post(QStringLiteral("- Glub Glub! The ship has been sunk!"));
    line.recognised = true;
}

void BattleEvents::shipAnnouncement(ChatLine& line) {
    VesselStatus& v = ctx_.vessel;
    // The count includes the announcement itself: it sets 4 and leaves this call with 3, the next
    // two lines bring it to 2 and 1, and the third line arrives with 1 and is read for the name.
    // This needs a call for every line.
    if (patterns_.matches(line, chatpattern::boardingVessel)) {
        v.shipAnnouncement = 4;
    }
    if (patterns_.matches(line, chatpattern::noLongerYourHearty)) {
        v.shipAnnouncement = 0;
    }
    if (v.shipAnnouncement <= 0) {
        return;
    }
    if (v.shipAnnouncement == 1) {
        // The third line after the announcement names the ship: "...the <ship>...".
        v.state = QStringLiteral("sailing");
        // The name runs from column 29 to the end without the last three characters: "Brave
        // Cod..." gives "Brave Cod".
        QString ship = line.raw.mid(at(29));
        ship.chop(3);
        // Compared before lastShipName is replaced. Boarding the same ship again changes no switch
        // and shows no prompt.
        if (ship != v.lastShipName) {
            ctx_.options.pillage.set(pillageoption::autoPlank, false);
            ctx_.optionNotice.tell(OptionNotice::Change::Switches);
            prompter_.show(newShipPrompt());
            ctx_.boarding.recordOffences = true;
        }
        v.lastShipName = ship;
        line.recognised = true;
    }
    --v.shipAnnouncement;
}

QString BattleEvents::enemyIn(const ChatLine& line, int slot) const {
    // The line may name both ships, so the first name that is not the own ship's is the enemy.
    // With no such name the result is empty, and the battle begins without one.
    for (const QString& vessel : patterns_.captures(line.body, slot)) {
        if (vessel.compare(ctx_.vessel.lastShipName, Qt::CaseInsensitive) != 0) {
            return vessel;
        }
    }
    return {};
}

void BattleEvents::enterBattle(const QString& enemy) {
    BattleLedger(ctx_).battleBegun(enemy);
    VesselStatus& v = ctx_.vessel;
    v.state = QStringLiteral("inbattle");
    // Names from the battle before would otherwise be counted as aboard in this one.
    v.battleRoster.fill({});
    post(QStringLiteral("- Entering Battle"));
    ctx_.boarding.outOfBattleNotice = false;
}

// The checks are independent of each other, so one line can pass several of them, and a later one
// overrides the state an earlier one set.
void BattleEvents::stateLines(ChatLine& line) {
    VesselStatus& v = ctx_.vessel;
    if (patterns_.matches(line, chatpattern::onDutyAtStation)) {
        // The name is what stands before the first " is "; text there that is no game name leaves
        // the roster alone and the line unrecognised by this check.
        const qsizetype end = line.body.indexOf(QLatin1String(" is "));
        if (end >= 0 && isGameName(QStringView(line.body).left(end))) {
            const QString name = line.body.left(end);
            for (QString& slot : v.battleRoster) {
                // The walk stops at the name itself or at the first empty slot, whichever comes
                // first. When all slots are taken by others the name is not added.
                if (slot == name) {
                    break;
                }
                if (slot.isEmpty()) {
                    slot = name;
                    break;
                }
            }
            line.recognised = true;
        }
    }
    if (matchesAny(line, {chatpattern::pursuedBy, chatpattern::pursuing})) {
        v.state = QStringLiteral("pursuit");
        play(soundoption::pursuitAlert, "Pursuit.wav");
        line.recognised = true;
    }
    if (matchesAny(line, {chatpattern::noLongerPursuedBy, chatpattern::noLongerPursuing})) {
        v.state = QStringLiteral("sailing");
        line.recognised = true;
    }
    for (int slot : {chatpattern::interceptedBy, chatpattern::youIntercepted,
                     chatpattern::vesselIntercepted}) {
        if (patterns_.matches(line, slot)) {
            enterBattle(enemyIn(line, slot));
            line.recognised = true;
            // One line starts one battle at most; a second matching pattern would begin it again
            // and post the entry twice.
            break;
        }
    }
    if (matchesAny(line, {chatpattern::triketosEngaged, chatpattern::gorgonyxEngaged,
                          chatpattern::archelonEngaged})) {
        // Makes the rebuild after the battle add to the vessel list instead of clearing it first.
        v.atlantis = true;
        BattleLedger(ctx_).battleBegun({});
        // A grapple must stay a grapple, since noteDeparture notes leavers only in that state.
        if (v.state != QLatin1String("grappled")) {
            v.state = QStringLiteral("inbattle");
        }
        line.recognised = true;
    }
    if (patterns_.matches(line, chatpattern::grappled)) {
        // A battle runs from its start or, when no start line was seen, its grapple.
        BattleLedger(ctx_).battleBegun(enemyIn(line, chatpattern::grappled));
        v.state = QStringLiteral("grappled");
        // Leavers belong to one grapple. Names kept from an earlier one would be struck from this
        // battle's winners.
        v.grappleLeavers.fill({});
    }
    if (patterns_.matches(line, chatpattern::attemptingToDisengage)) {
        play(soundoption::disengageAlert, "disengage.wav");
        line.recognised = true;
    }
}

void BattleEvents::greedyHit(ChatLine& line) {
    for (int slot : {chatpattern::greedySwings, chatpattern::greedyPerforms,
                     chatpattern::greedyExecutes, chatpattern::greedyDelivers}) {
        const QStringList names = patterns_.captures(line.body, slot);
        if (!names.isEmpty()) {
            // A captured text that is no game name is not counted, yet the line is still taken as
            // recognised.
            if (isGameName(names.first())) {
                BattleLedger(ctx_).greedyHit(names.first());
            }
            line.recognised = true;
            return;
        }
    }
}

void BattleEvents::noteDeparture(const QString& name) {
    VesselStatus& v = ctx_.vessel;
    if (!v.fighting()) {
        return;
    }
    // No break here: every slot that holds the name is cleared.
    for (QString& slot : v.battleRoster) {
        if (slot == name) {
            slot.clear();
        }
    }
    // Whoever leaves during a grapple is also remembered, so that rebuildFromWinners can take him
    // off the winners. With all leaver slots full the name is dropped.
    if (v.state == QLatin1String("grappled")) {
        for (QString& slot : v.grappleLeavers) {
            if (slot.isEmpty()) {
                slot = name;
                break;
            }
        }
    }
}

void BattleEvents::leaveBattle() {
    ctx_.vessel.state = QStringLiteral("sailing");
    post(QStringLiteral("- Leaving Battle"));
}

void BattleEvents::outOfBattleNotice() {
    BoardingState& b = ctx_.boarding;
    if (!b.ptbOn || !b.outOfBattleNotice) {
        return;
    }
    const QString& ship = ctx_.vessel.lastShipName;
    ctx_.chatQueue.enqueue(ship.isEmpty() ? QStringLiteral("\r/crew We are out of battle.")
                                          : QStringLiteral("\r/crew The ") + ship +
                                                QStringLiteral(" is out of battle."),
                           QStringLiteral("Battle"));
    // The message goes out once for each time the flag is set; a second end line finds it cleared.
    b.outOfBattleNotice = false;
}

void BattleEvents::battleEnd(ChatLine& line) {
    if (patterns_.matches(line, chatpattern::disengagedFromBattle)) {
        // The ledger gets the roster's names before the roster is emptied. The vessel list is not
        // rebuilt, as no winners are read for this line.
        if (ctx_.ledger.current) {
            BattleLedger(ctx_).battleEnded(BattleRecord::Result::Disengaged,
                                           rosterNames(ctx_.vessel));
        }
        ctx_.vessel.state = QStringLiteral("sailing");
        ctx_.vessel.battleRoster.fill({});
        post(QStringLiteral("- Leaving Battle"));
        outOfBattleNotice();
        line.recognised = true;
    }
    if (patterns_.matches(line, chatpattern::battleWinners)) {
        if (ctx_.vessel.fighting()) {
            battleResult(line);
        } else if (ctx_.ledger.current) {
            // A battle the vessel state missed (the log began during it): the vessel list stays
            // as it is, but the ledger's battle ends here rather than running into the next.
            const QStringList names = winners(line.raw);
            BattleLedger(ctx_).battleEnded(names.contains(ctx_.identity.name)
                                               ? BattleRecord::Result::Won
                                               : BattleRecord::Result::Lost,
                                           names);
        }
    }
}

// Reads the names from column 33 to the first full stop: "Anna, Bob." stores Anna at the comma and
// Bob after the loop. Texts that are no game names are removed before the list is cut to
// winnerSlots, so they take no place from real ones.
QStringList BattleEvents::winners(const QString& raw) {
    QStringList names;
    QString name;
    for (qsizetype i = at(33); i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c == QLatin1Char('.')) {
            break;
        }
        if (c == QLatin1Char(',')) {
            names << name;
            name.clear();
            ++i; // the blank after the comma
            continue;
        }
        name += c;
    }
    if (!name.isEmpty()) {
        names << name;
    }
    names.removeIf([](const QString& n) { return !isGameName(n); });
    return names.mid(0, winnerSlots);
}

void BattleEvents::battleResult(ChatLine& line) {
    leaveBattle();
    const QStringList names = winners(line.raw);
    // The side is told by the own pirate alone: the battle is won when his name is among the
    // winners.
    const bool won = names.contains(ctx_.identity.name);
    ctx_.vessel.won = won;
    {
        // The hold covers the whole rebuild and ends with this block, before stale crewmates are
        // queued.
        const PirateTable::DisplayHold hold(table_);
        if (won) {
            rebuildFromWinners(names);
        } else {
            rebuildFromRoster(names);
        }
    }
    queueStaleCrewmates(ctx_, table_);
    // Only now, since rebuildFromRoster works from these slots.
    ctx_.vessel.battleRoster.fill({});
    post(QStringLiteral("- Crew List Fully Updated"));
    BoardingState& b = ctx_.boarding;
    if (b.ptbOn) {
        // Everyone who came out of the battle aboard is permitted.
        for (const QString& name : std::as_const(ctx_.lists.vesselList)) {
            // permittedList is one long text of name tokens; the check keeps a pirate from being
            // added twice.
            if (!b.permittedList.contains(nameToken(name))) {
                b.permittedList += nameToken(name);
            }
        }
        outOfBattleNotice();
    }
    line.recognised = true;
}

void BattleEvents::rebuildFromWinners(QStringList names) {
    VesselStatus& v = ctx_.vessel;
    if (!v.atlantis) {
        lists::clearVesselList(ctx_.lists);
    }
    // Taken out before the ledger and the list see the names: with winners Anna, Bob and Carl and
    // Bob as leaver, Anna and Carl remain.
    for (const QString& leaver : v.grappleLeavers) {
        if (!leaver.isEmpty()) {
            names.removeAll(leaver);
        }
    }
    // Every winner shares in the victory, also one already aboard from an earlier Atlantis
    // battle: only adding him to the vessel list again is skipped.
    BattleLedger(ctx_).battleEnded(BattleRecord::Result::Won, names);
    QStringList roster;
    for (const QString& name : std::as_const(names)) {
        if (!ctx_.lists.vesselList.contains(name)) {
            addToVesselList(ctx_, table_, name, QStringLiteral("Jobber"), false);
        }
        // What recordVictory gets is narrower than the vessel list: names with a blank are left
        // out, and a repeated name counts once.
        if (!hasBlank(name) && !roster.contains(name)) {
            roster << name;
        }
    }
    finishVesselList();
    v.grappleLeavers.fill({});
    booty_.recordVictory(roster);
}

void BattleEvents::rebuildFromRoster(const QStringList& names) {
    VesselStatus& v = ctx_.vessel;
    // After a defeat the line names the other side, so the own crew is the roster without the
    // winners. Roster Anna, Bob, Carl and winners Bob, Dirk leave Anna and Carl.
    for (QString& slot : v.battleRoster) {
        if (names.contains(slot)) {
            slot.clear();
        }
    }
    BattleLedger(ctx_).battleEnded(BattleRecord::Result::Lost, rosterNames(v));
    if (!v.atlantis) {
        lists::clearVesselList(ctx_.lists);
    }
    for (const QString& name : v.battleRoster) {
        if (!name.isEmpty() && !ctx_.lists.vesselList.contains(name)) {
            addToVesselList(ctx_, table_, name, QStringLiteral("Jobber"), false);
        }
    }
    finishVesselList();
    booty_.recordDefeat();
}

void BattleEvents::finishVesselList() {
    lists::sortVesselList(ctx_.lists);
}

void BattleEvents::bootyChest(ChatLine& line) {
    if (matchesAny(line, {chatpattern::victorsPlundered, chatpattern::boardersPillaged})) {
        QString digits;
        // The amount starts at column 34 and ends at the first blank, with its commas dropped:
        // "1,250 " gives 1250. i then stands at that blank, where the search for the goods begins.
        qsizetype i = at(34);
        for (; i < line.raw.size() && line.raw.at(i) != QLatin1Char(' '); ++i) {
            if (line.raw.at(i).isDigit()) {
                digits += line.raw.at(i);
            }
        }
        bool isNumber = false;
        const qint64 amount = digits.toLongLong(&isNumber);
        // Without digits, or with more than 64 bits can hold, nothing is recorded.
        if (isNumber) {
            booty_.recordChestBooty(amount, ctx_.vessel.won);
            // The goods, when the line names any, are the next number after the amount.
            BattleLedger(ctx_).plundered(amount, firstNumber(line.raw.mid(i)));
        }
        // A victory covers one plunder line; left set, it would also mark the next one as won.
        ctx_.vessel.won = false;
        line.recognised = true;
    }
    // A sunk vessel is handled in sinking as well: that method ends the battle, this one shows the
    // booty prompt.
    if (matchesAny(line, {chatpattern::bootyDivided, chatpattern::bootyChestEmptied,
                          chatpattern::vesselSunk})) {
        prompter_.show(prompts::bootyClear(ctx_.pillage.myPay));
        line.recognised = true;
    }
}

void BattleEvents::bootyShare(ChatLine& line) {
    int start = 0;
    // Each wording has its amount at another column, so the pattern decides where reading starts;
    // column 24 is index 23.
    if (matchesAny(line, {chatpattern::initialBootyCut, chatpattern::bootyShare,
                          chatpattern::finalBootyCut})) {
        start = 24;
    } else if (patterns_.matches(line, chatpattern::plunderShare)) {
        start = 25;
    } else if (patterns_.matches(line, chatpattern::ownersCut)) {
        start = 63;
    } else {
        return;
    }
    // An amount that cannot be read is recorded as 0. The prompt's text is made afterwards, from
    // myPay as it stands once the share is recorded.
    booty_.recordBootyShare(readBootyAmount(line.raw.mid(at(start))).value_or(0));
    prompter_.retext(QStringLiteral("BootyClear"), prompts::bootyDivided(ctx_.pillage.myPay));
    line.recognised = true;
}

void BattleEvents::forage(ChatLine& line) {
    if (!patterns_.matches(line, chatpattern::foundSome)) {
        return;
    }
    const QString pirate = line.body.section(QLatin1Char(' '), 0, 0);
    const QString marker = QStringLiteral("found some");
    const qsizetype found = line.raw.indexOf(marker);
    // The item is the text after "found some" and one blank, less its last character, in small
    // letters: "found some Limes!" gives "limes". A first word that is no player name records
    // nothing.
    if (found >= 0 && isPlayerName(pirate)) {
        QString item = line.raw.mid(found + marker.size() + 1);
        item.chop(1);
        booty_.recordForage(pirate, item.toLower());
    }
    line.recognised = true;
}

void BattleEvents::vesselCrew(ChatLine& line) {
    if (!patterns_.matches(line, chatpattern::aboardCrewVessel)) {
        return;
    }
    // The crew's name starts at column 48, and the two characters that close the line are cut off.
    QString crew = line.raw.mid(at(48));
    crew.chop(2);
    ctx_.vessel.vesselCrewName = crew;
    line.recognised = true;
}

} // namespace th
