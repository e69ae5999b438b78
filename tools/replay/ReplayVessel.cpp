/*
 * Carries out the action lines that work the main window's controls. Each function checks its
 * words and, where a control can be disabled or hidden, the state in the session's context; only
 * then does it call the voyage, or the program for a pirate change. A refusal comes back as a
 * Failed before anything has changed. Names of several words arrive split at the blanks and are
 * joined again before use.
 */
#include "ReplayVessel.h"

#include "Session.h"

#include "crew/ListOperations.h"

#include <algorithm>
#include <array>

namespace th::replay {

namespace {

// A button or picture of the main window that takes no arguments.
Result<> click(Session& s, const QStringList& args, void (Voyage::*press)(), const char* name) {
    // Five buttons share this check; the member pointer picks the voyage method and the name
    // serves only the failure text.
    if (!args.isEmpty()) {
        return Failed{QLatin1String(name) + QStringLiteral(" takes no arguments")};
    }
    (s.voyage().*press)();
    return {};
}

Result<> answerBoarder(Session& s, const QStringList& args, void (Voyage::*answer)()) {
    if (!args.isEmpty()) {
        return Failed{QStringLiteral("the permission buttons take no arguments")};
    }
    (s.voyage().*answer)();
    return {};
}

// The words of an action line again as one text; runs of blanks read as one.
QString joined(const QStringList& args) {
    return args.join(QLatin1Char(' '));
}

} // namespace

Result<> switchPtb(Session& s, const QStringList& args) {
    // The size is tested first, so args[0] exists when it is read. Past this check the word is
    // "on" or "off", and comparing with "on" alone is enough.
    if (args.size() != 1 || (args[0] != QLatin1String("on") && args[0] != QLatin1String("off"))) {
        return Failed{QStringLiteral("ptb takes on or off")};
    }
    s.voyage().setPermissionToBoard(args[0] == QLatin1String("on"));
    return {};
}

Result<> chooseSpeaker(Session& s, const QStringList& args) {
    if (args.size() != 1) {
        return Failed{QStringLiteral("speaker takes one name")};
    }
    // Tested before the name, so with PTB off the failure gives that reason even for a name that
    // is among the recent speakers.
    if (!s.ctx.boarding.ptbOn) {
        return Failed{QStringLiteral("speaker: the recent speakers are disabled while PTB is off")};
    }
    if (!s.voyage().chooseSpeaker(args[0])) {
        return Failed{QStringLiteral("speaker: %1 is not among the recent speakers (%2)")
                          .arg(args[0], s.ctx.boarding.recentSpeakers.join(QStringLiteral(", ")))};
    }
    return {};
}

Result<> grantBoarding(Session& s, const QStringList& args) {
    return answerBoarder(s, args, &Voyage::grant);
}

Result<> denyBoarding(Session& s, const QStringList& args) {
    return answerBoarder(s, args, &Voyage::deny);
}

Result<> boardAfterBattle(Session& s, const QStringList& args) {
    return answerBoarder(s, args, &Voyage::inBattle);
}

Result<> toggleAtlantis(Session& s, const QStringList& args) {
    return click(s, args, &Voyage::toggleAtlantis, "atlantis");
}

Result<> stepVesselState(Session& s, const QStringList& args) {
    return click(s, args, &Voyage::stepVesselState, "vesselstate");
}

Result<> togglePause(Session& s, const QStringList& args) {
    return click(s, args, &Voyage::togglePause, "pause");
}

Result<> askToClearList(Session& s, const QStringList& args) {
    return click(s, args, &Voyage::askToClearList, "clear");
}

Result<> askToReloadCrew(Session& s, const QStringList& args) {
    return click(s, args, &Voyage::askToReloadCrew, "updatecrew");
}

Result<> pickShipType(Session& s, const QStringList& args) {
    const QString type = joined(args);
    // Slot 0 stands for a type the reference data does not have, so the failure lists the types
    // that can be chosen.
    if (s.ctx.reference.shipSlot(type) == 0) {
        return Failed{QStringLiteral("shiptype: no ship type \"%1\" in the reference data (%2)")
                          .arg(type, s.ctx.reference.shipTypes().join(QStringLiteral(", ")))};
    }
    s.voyage().pickShipType(type);
    return {};
}

Result<> selectView(Session& s, const QStringList& args) {
    static const std::array<std::pair<const char*, ListView>, 5> views{{
        {"Vessel", ListView::Vessel},
        {"Paycut", ListView::Paycut},
        {"Blacklist", ListView::Blacklist},
        {"Goldlist", ListView::Goldlist},
        {"Crews", ListView::Crews},
    }};
    for (const auto& [name, view] : views) {
        // A wrong number of words matches no row and ends in the same failure as an unknown view.
        // Case counts: "vessel" is refused.
        if (args.size() == 1 && args[0] == QLatin1String(name)) {
            s.voyage().selectView(view);
            return {};
        }
    }
    return Failed{QStringLiteral("view takes Vessel, Paycut, Blacklist, Goldlist or Crews")};
}

Result<> runMenuItem(Session& s, const QStringList& args) {
    // The separator includes its blanks. "ITEM | main | Two Words" gives three parts, the entry
    // keeping its blank; "ITEM | main |" has no blank after the last bar, gives two parts and is
    // refused.
    const QStringList parts = joined(args).split(QStringLiteral(" | "));
    if (parts.size() != 3) {
        return Failed{QStringLiteral("menu takes ITEM | BOX | ENTRY")};
    }
    const QString& caption = parts[0];
    const QString& entry = parts[2];
    const auto item = ListOperations::menuItem(caption);
    if (!item) {
        return Failed{QStringLiteral("menu has no item ") + caption};
    }
    if (parts[1] != QLatin1String("main") && parts[1] != QLatin1String("upper")) {
        return Failed{QStringLiteral("menu: the box is main or upper")};
    }
    const ListBox box = parts[1] == QLatin1String("main") ? ListBox::Main : ListBox::Upper;
    // Null means the box is not shown in the current view, so this test has to come before the
    // list is searched.
    const QStringList* shown = ListOperations::shownList(s.ctx.lists, box);
    if (shown == nullptr) {
        return Failed{QStringLiteral("menu: the upper list box is hidden in this view")};
    }
    // The entry must equal a shown one exactly, as only a line in the box can be selected.
    if (!shown->contains(entry)) {
        return Failed{
            QStringLiteral("menu: the %1 list box shows no entry %2").arg(parts[1], entry)};
    }
    // The same item can be enabled in one view or box and disabled in another, so both are passed
    // along with it.
    if (!ListOperations::enabled(*item, s.ctx.lists.listView, box)) {
        return Failed{QStringLiteral("menu: %1 is disabled here").arg(caption)};
    }
    switch (*item) {
    case MenuItem::Who:
    case MenuItem::Tell:
    case MenuItem::Edit:
        return Failed{QStringLiteral("menu: %1 needs the game or a window the replay does not have")
                          .arg(caption)};
    // Every item not named above goes to the voyage, so a new item that needs the game or a window
    // of its own must be added to the cases above.
    default:
        s.voyage().runMenuItem(*item, box, entry);
        return {};
    }
}

Result<> addInMainBox(Session& s, const QStringList& args) {
    if (args.isEmpty()) {
        return Failed{QStringLiteral("add takes a text")};
    }
    // The action's words are never empty, so a list with at least one word joins to a text that is
    // not empty.
    s.voyage().addByName(joined(args));
    return {};
}

Result<> addInUpperBox(Session& s, const QStringList& args) {
    if (args.isEmpty()) {
        return Failed{QStringLiteral("addupper takes a text")};
    }
    // The upper entry box shares the upper list's visibility: no list shown there means no box to
    // type in.
    if (ListOperations::shownList(s.ctx.lists, ListBox::Upper) == nullptr) {
        return Failed{QStringLiteral("addupper: the upper entry box is hidden in this view")};
    }
    s.voyage().addAbove(joined(args));
    return {};
}

Result<> pirateChange(Session& s, const QStringList& args) {
    // Reads args without a bounds check, so it may be called only once wellFormed has held.
    const auto tick = [&](qsizetype i) { return args[i] == QLatin1String("y"); };
    // The order matters: the count of five is settled before args[0] and the range from the second
    // word on are touched.
    const bool wellFormed =
        args.size() == 5 &&
        (args[0] == QLatin1String("Proceed") || args[0] == QLatin1String("Cancel")) &&
        std::all_of(args.begin() + 1, args.end(), [](const QString& box) {
            return box == QLatin1String("y") || box == QLatin1String("n");
        });
    if (!wellFormed) {
        return Failed{QStringLiteral("panel takes Proceed or Cancel and four ticks y or n")};
    }
    // "Proceed y n n y" passes {true, false, false, true}: vessel and chat logs ticked, pay cut
    // and pillage not. Cancel has its ticks checked too, but changes nothing.
    if (args[0] == QLatin1String("Proceed")) {
        s.program.changePirate({tick(1), tick(2), tick(3), tick(4)});
    }
    return {};
}

} // namespace th::replay
