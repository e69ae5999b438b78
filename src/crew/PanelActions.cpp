/*
 * Carries out the answers given on the confirmation panel. The action code picks a branch in
 * first() or second(), which changes the lists, boarding state and pillage totals held in the
 * shared Context, while work on windows goes through PanelServices. The result of first() decides
 * whether the panel may close. proceed() serves both the pirate change panel and the "Relog" code,
 * and ends at the sign-in window. Clearing a stored list in memory does not write its file, so
 * those branches call listfiles::save themselves.
 */
#include "crew/PanelActions.h"

#include "booty/PillageState.h"
#include "core/Context.h"
#include "core/Prompter.h"
#include "crew/IconCodes.h"
#include "crew/ListEntries.h"
#include "crew/ListFiles.h"
#include "crew/ListOperations.h"
#include "crew/Permissions.h"
#include "settings/Versions.h"

namespace th {

namespace {
// A box past the end of the list counts as unticked, so a question with fewer check boxes, or
// none, may pass a short list.
bool ticked(const QList<bool>& ticks, int box) {
    return box < ticks.size() && ticks[box];
}
} // namespace

PanelActions::PanelActions(Context& ctx, PirateTable& table, Prompter& prompter,
                           PanelServices& services)
    : ctx_(ctx), table_(table), prompter_(prompter), services_(services) {}

void PanelActions::post(const QString& text) {
    ctx_.channels.post(QStringLiteral("THLog"), text);
}

// The pirate himself goes back on the vessel list whatever view is shown; adding "by name" in
// another view would put him on that view's list instead.
void PanelActions::addOwnNameAboard() {
    const ListView shown = ctx_.lists.listView;
    ctx_.lists.listView = ListView::Vessel;
    ListOperations(ctx_, table_, prompter_).addByName(ctx_.identity.name);
    // An early return added above this line would leave the program in the vessel view whatever
    // the user had chosen.
    ctx_.lists.listView = shown;
}

bool PanelActions::first(const QString& code, const QList<bool>& ticks) {
    PirateLists& lists = ctx_.lists;
    // "Clear" with no list ticked would clear nothing unseen: the question stays and says why.
    if ((code == QLatin1String("BlackListClear") || code == QLatin1String("CrewListsClear")) &&
        !ticked(ticks, 0) && !ticked(ticks, 1)) {
        prompter_.retext(code, QStringLiteral("No list is ticked, Captain. Please tick the lists "
                                              "to be cleared."));
        return false;
    }
    if (code == QLatin1String("PayCutClear")) {
        lists.payCutList.clear();
        post(QStringLiteral("- Pay Cut List Cleared"));
    } else if (code == QLatin1String("CrewClear")) {
        lists::clearVesselList(lists);
        post(QStringLiteral("- Crew List Cleared"));
        ctx_.boarding.permittedList.clear();
        // His name goes on last: clearing the vessel list after this would take him off again.
        addOwnNameAboard();
    } else if (code == QLatin1String("BlackListClear")) {
        if (ticked(ticks, 0)) {
            lists.blackList.clear();
            listfiles::save(ctx_, StoredList::Black);
        }
        if (ticked(ticks, 1)) {
            // The permanent list keeps its heading as the one remaining entry, unlike blackList
            // above, which becomes empty.
            lists.permBlackList = QStringList{QStringLiteral("<<Permanent Black List>>")};
            listfiles::save(ctx_, StoredList::PermBlack);
        }
        // One rebuild after both boxes covers whichever of the two lists was cleared.
        icons::rebuildIconCodes(ctx_, table_);
    } else if (code == QLatin1String("GoldListClear")) {
        lists.goldList.clear();
        listfiles::save(ctx_, StoredList::Gold);
        post(QStringLiteral("- Gold List Cleared"));
    } else if (code == QLatin1String("CrewListsClear")) {
        if (ticked(ticks, 0)) {
            lists.crewGoldList = QStringList{QStringLiteral("<<<Crew Gold List>>>")};
            listfiles::save(ctx_, StoredList::CrewGold);
        }
        if (ticked(ticks, 1)) {
            lists.crewBlackList = QStringList{QStringLiteral("<<<Crew Black List>>>")};
            listfiles::save(ctx_, StoredList::CrewBlack);
        }
    } else if (code == QLatin1String("BootyClear")) {
        PillageState& pillage = ctx_.pillage;
        if (ticked(ticks, 0)) {
            pillage.chest = 0;
            pillage.myPay = 0;
        }
        if (ticked(ticks, 1)) {
            pillage.victories = 0;
            pillage.battles = 0;
        }
        // The totals are reset even when no view is attached; only the redraw needs one.
        if (pillage.view) {
            pillage.view->redraw();
        }
    } else if (code == QLatin1String("NewShip")) {
        const bool clearBooty = ticked(ticks, 0);
        if (clearBooty) {
            lists::clearVesselList(lists);
            lists.payCutList.clear();
            post(QStringLiteral("- Vessel Crew Reset"));
        }
        // Vessel is selected before the name is added. addOwnNameAboard() puts back the view it
        // finds, so the vessel view stays selected.
        services_.selectView(ListView::Vessel);
        addOwnNameAboard();
        // Box 1 matters only while box 0 is unticked, as clearing the pillage table already sets
        // the totals to 0.
        if (clearBooty) {
            services_.clearPillageTable();
        } else if (ticked(ticks, 1)) {
            // "Clear Victory Count" on its own clears just the count.
            ctx_.pillage.victories = 0;
            ctx_.pillage.battles = 0;
            if (ctx_.pillage.view) {
                ctx_.pillage.view->redraw();
            }
        }
        // Assigned, not just switched on: leaving box 2 unticked turns the recording off.
        ctx_.boarding.recordOffences = ticked(ticks, 2);
        ctx_.boarding.permittedList.clear();
    } else if (code == QLatin1String("CrewUpdate")) {
        services_.openCrewRoster();
    } else if (code == QLatin1String("PTBOn")) {
        permissions::wipe(ctx_);
    } else if (code == QLatin1String("Relog")) {
        // A default choice has all four parts set, so everything is reset and the report reads "-
        // Data Reset ( Vessel. Pay Cuts. Pillage Shares. Chat Logs. )".
        proceed(PirateChangeChoice{});
    } else if (code == QLatin1String("CrewReload")) {
        services_.refreshCrew();
        return false; // the refresh ends the panel itself
    }
    // A code without a branch above also ends here, changing nothing and letting the panel close.
    return true;
}

void PanelActions::second(const QString& code) {
    // The sing-along's and the yarn's second buttons stop them in their handlers.
    if (code == QLatin1String("PTBOn")) {
        permissions::keep(ctx_);
    } else if (code == QLatin1String("Relog")) {
        ctx_.ignoreMissingClient = true;
    }
}

void PanelActions::proceed(const PirateChangeChoice& choice) {
    QString report = QStringLiteral("- Data Reset ( ");
    if (choice.vesselList) {
        lists::clearVesselList(ctx_.lists);
        post(QStringLiteral("- Crew List Cleared"));
        addOwnNameAboard();
        report += QStringLiteral("Vessel. ");
    }
    if (choice.payCutList) {
        ctx_.lists.payCutList.clear();
        report += QStringLiteral("Pay Cuts. ");
    }
    if (choice.pillageShares) {
        services_.clearPillageTable();
        report += QStringLiteral("Pillage Shares. ");
    }
    if (choice.chatLogs) {
        ctx_.channels.clear();
        ctx_.channels.welcome(displayVersion());
        report += QStringLiteral("Chat Logs. ");
    }
    report += QLatin1Char(')');
    // Posted only now, so that clearing the chat logs cannot take the report away with them. With
    // nothing chosen there is nothing to report.
    if (choice.vesselList || choice.payCutList || choice.pillageShares || choice.chatLogs) {
        ctx_.channels.post(QStringLiteral("SpeakLog"), report);
    }
    // Written even when nothing was chosen, and after the resets, so the files match the lists as
    // they now stand.
    listfiles::saveAll(ctx_);
    services_.returnToSignIn();
}

} // namespace th
