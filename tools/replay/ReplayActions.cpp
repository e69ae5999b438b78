/*
 * Turns the words of a replay action line into calls on the session, standing in for the clicks
 * and entries of a user. A table pairs each action name with its help texts and a handler, and
 * runAction looks the first word up there and passes the rest on. Some handlers live here, the
 * others come from the sibling Replay files. They share the Session, through which they reach the
 * voyage, the options, the windows and the printer for result lines. A handler that refuses its
 * arguments returns a Failed with the reason, which runAction hands back unchanged.
 */
#include "ReplayActions.h"

#include "ReplayBooty.h"
#include "ReplayTalk.h"
#include "ReplayVessel.h"
#include "ReplayWeb.h"
#include "Session.h"

#include "core/TextFile.h"
#include "settings/OptionPages.h"
#include "settings/ProgramSettings.h"
#include "voyage/OptionsEditor.h"
#include "web/WebAddress.h"

namespace th::replay {

namespace {

// Entry numbers start at 1. "General 3 on" gives entry 3 and on true, is checked against the size
// of the General switches and then set through the editor. A section name is matched exactly, so
// "general" is refused.
Result<> setOption(Session& s, const QStringList& args) {
    if (args.size() != 3 || (args[2] != QLatin1String("on") && args[2] != QLatin1String("off"))) {
        return Failed{QStringLiteral("option takes a section, a number and on or off")};
    }
    // toInt returns 0 for text that is no number. The flag is kept so that the range check below
    // can refuse it with the same message as a number out of range.
    bool isNumber = false;
    const int entry = args[1].toInt(&isNumber);
    const bool on = args[2] == QLatin1String("on");
    // The options window's own editor makes the change, as a tick of its box does there.
    auto set = [&](OptionSection section, const auto& switches) -> Result<> {
        // The lambda is generic because each section has its own switches object, used here only
        // for its size. The section and the switches passed in must belong together, or the number
        // would be checked against the wrong limit.
        if (!isNumber || entry < 1 || entry > switches.size) {
            return Failed{QStringLiteral("option %1 has no entry %2").arg(args[0], args[1])};
        }
        OptionsEditor(s.ctx, s.program.talk().jobs, s.program.damageCounter())
            .setSwitch(section, entry, on);
        return {};
    };
    const auto& options = s.ctx.options;
    if (args[0] == QLatin1String("General")) {
        return set(OptionSection::General, options.general);
    }
    if (args[0] == QLatin1String("Sounds")) {
        return set(OptionSection::Sounds, options.sounds);
    }
    if (args[0] == QLatin1String("Pillage")) {
        return set(OptionSection::Pillage, options.pillage);
    }
    if (args[0] == QLatin1String("DmgCounter")) {
        return set(OptionSection::Damage, options.damage);
    }
    return Failed{QStringLiteral("no option section ") + args[0]};
}

// Takes "first", "first" with one y or n for each check box, or "second" alone. The ticks are all
// checked before the button is pressed, so a refused line leaves the panel as it was.
Result<> pressButton(Session& s, const QStringList& args) {
    const bool first = args.value(0) == QLatin1String("first");
    // The empty test has to come first, since args[0] is read right after it. Words after "second"
    // are refused, because that button takes no ticks.
    if (args.isEmpty() || (!first && args[0] != QLatin1String("second")) ||
        (!first && args.size() != 1)) {
        return Failed{QStringLiteral("button takes first or second")};
    }
    if (!first) {
        s.voyage().pressSecond();
        return {};
    }
    // The check boxes keep the ticks the prompt gave them, unless the user ticked them.
    QList<bool> ticks;
    // With no panel shown the list stays empty: a plain "first" is then pressed with no ticks,
    // while "first y" is refused as the panel has 0 check boxes.
    if (const auto& shown = s.voyage().panel().shown()) {
        for (const Prompt::Box& box : shown->boxes) {
            ticks << box.ticked;
        }
    }
    if (args.size() > 1) {
        // The first argument is the button itself, so the ticks number one less than the
        // arguments. This check also keeps ticks[i - 1] below within the list.
        if (args.size() - 1 != ticks.size()) {
            return Failed{
                QStringLiteral("button first: the panel has %1 check boxes").arg(ticks.size())};
        }
        for (qsizetype i = 1; i < args.size(); ++i) {
            if (args[i] != QLatin1String("y") && args[i] != QLatin1String("n")) {
                return Failed{QStringLiteral("button first: tick each check box y or n")};
            }
            // Argument i belongs to box i - 1: "first y n" sets ticks[0] to true and ticks[1] to
            // false, replacing what the prompt had given.
            ticks[i - 1] = args[i] == QLatin1String("y");
        }
    }
    s.voyage().pressFirst(ticks);
    return {};
}

Result<> setGameWindow(Session& s, const QStringList& args) {
    if (args.size() != 1 ||
        (args[0] != QLatin1String("missing") && args[0] != QLatin1String("found"))) {
        return Failed{QStringLiteral("gamewindow takes missing or found")};
    }
    s.gameWindow.present = args[0] == QLatin1String("found");
    // The window and the typer each hold their own flag. They have to change together, or the
    // typer would go on as if the window were in the other state.
    s.typer.present = s.gameWindow.present;
    return {};
}

// The words are joined with single spaces into one search text. When no address comes of it,
// nothing is printed and the action still succeeds.
Result<> searchWiki(Session& s, const QStringList& args) {
    if (const auto address = wikiSearchAddress(gameWikiAddress(), args.join(QLatin1Char(' ')))) {
        // toEncoded yields percent-encoded ASCII, so reading it as Latin-1 loses nothing.
        s.printer.print({QStringLiteral("open"), QString::fromLatin1(address->toEncoded())});
    }
    return {};
}

Result<> printDocking(Session& s, const QStringList& args) {
    if (!args.isEmpty()) {
        return Failed{QStringLiteral("dock takes nothing")};
    }
    const DockedWindows& windows = s.gameWindow.windows();
    // An empty screen rectangle stands for no docking so far. It is reported as "none" rather than
    // as a failure, so the replay goes on.
    if (windows.screen.isEmpty()) {
        s.printer.print({QStringLiteral("dock"), QStringLiteral("none")});
        return {};
    }
    const auto print = [&s](const char* window, const QRect& frame) {
        s.printer.print({QStringLiteral("dock"), QLatin1String(window),
                         QString::number(frame.left()), QString::number(frame.top())});
    };
    print("main", windows.main);
    // The chat log viewer and the damage counter are printed only if the docking placed them, so
    // the output has one to three lines, the main window's first.
    if (windows.chat) {
        print("chat", *windows.chat);
    }
    if (windows.damage) {
        print("damage", *windows.damage);
    }
    return {};
}

// The replay's chat log viewer is open from the start and never closes.
Result<> pressChatButton(Session& s, const QStringList& args) {
    if (!args.isEmpty()) {
        return Failed{QStringLiteral("chatbutton takes nothing")};
    }
    // The corner is read at the moment of the press, so a docking earlier in the replay decides
    // where the viewer goes.
    s.voyage().pressChatButton(s.gameWindow.mainCorner(), true);
    return {};
}

// Each toggle is made first and its state read back afterwards, so the printed line shows the new
// state. There is no way to ask for a given state: doing the same action twice returns to the
// start.
Result<> toggleChatLog(Session& s, const QStringList& args) {
    // value(0) gives an empty string for an empty list, so this is allowed before the argument
    // count is checked.
    const QString which = args.value(0);
    const auto onOff = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
    ChatLogToggles& toggles = s.chatToggles;
    if (args.size() != 1) {
        return Failed{QStringLiteral("chatlog takes layout, stamps or lock")};
    }
    if (which == QLatin1String("layout")) {
        QRect place;
        // The new place is reported only through the signal, so it is caught while toggleLayout
        // runs. A connection to a plain lambda is called directly, which means place is filled by
        // the time the toggle returns. If no signal came, 0 and 0 would be printed.
        const QMetaObject::Connection taken =
            QObject::connect(&toggles, &ChatLogToggles::placed,
                             [&place](const ChatWindowGeometry& g) { place = g.window; });
        toggles.toggleLayout(s.gameWindow.mainCorner());
        // The lambda refers to the local variable place. Left connected, it would write to a dead
        // variable at the next placement after this function returned.
        QObject::disconnect(taken);
        s.printer.print(
            {QStringLiteral("chatlog"), which,
             toggles.horizontal() ? QStringLiteral("horizontal") : QStringLiteral("vertical"),
             QString::number(place.left()), QString::number(place.top())});
    } else if (which == QLatin1String("stamps")) {
        toggles.toggleTimeStamps();
        s.printer.print({QStringLiteral("chatlog"), which, onOff(toggles.timeStamps())});
    } else if (which == QLatin1String("lock")) {
        toggles.toggleFocusLock();
        s.printer.print({QStringLiteral("chatlog"), which, onOff(toggles.focusLock())});
    } else {
        return Failed{QStringLiteral("chatlog takes layout, stamps or lock")};
    }
    return {};
}

// Both a word that is no number and a missing one leave the flag false and are refused. A proper
// number still fails when no message waits in that slot.
Result<> unqueue(Session& s, const QStringList& args) {
    bool number = false;
    const int slot = args.value(0).toInt(&number);
    if (args.size() != 1 || !number) {
        return Failed{QStringLiteral("unqueue takes a slot number")};
    }
    if (!s.ctx.chatQueue.remove(slot)) {
        return Failed{QStringLiteral("no message waits in slot %1").arg(slot)};
    }
    return {};
}

// The words are joined with single spaces and written as a single line, so a message cannot span
// several lines.
Result<> dropMessage(Session& s, const QStringList& args) {
    if (args.isEmpty()) {
        return Failed{QStringLiteral("dropfile takes a message")};
    }
    if (!textfile::writeLines(s.ctx.folder.path(QStringLiteral("DCMsg.txt")),
                              {args.join(QLatin1Char(' '))})) {
        return Failed{QStringLiteral("cannot write DCMsg.txt")};
    }
    return {};
}

} // namespace

// The table is built at the first call and lives until the program ends, so callers may keep the
// reference. To add an action, give its name, its arguments, its help text and a handler of the
// type ReplayAction::run. Names have to differ, because the lookup stops at the first match.
const QList<ReplayAction>& replayActions() {
    static const QList<ReplayAction> actions{
        {"option", "General|Sounds|Pillage|DmgCounter N on|off",
         "switch option N of a section, as the options window would", setOption},
        {"button", "first [y|n ...]|second",
         "press a button of the confirmation panel for the pending action code, its check "
         "boxes as the prompt ticked them or, after first, ticked y or n in order (\"Cont.\" "
         "of CrewReload fails: no game answers \"/who\")",
         pressButton},
        {"unqueue", "N",
         "take the message of chat queue slot N off the queue, as Remove in the queue list does",
         unqueue},
        {"gamewindow", "missing|found",
         "the game window disappears or comes back (nothing is typed while it is missing)",
         setGameWindow},
        {"ptb", "on|off",
         "the permission-to-board check box (switching it on asks the PTBOn question)", switchPtb},
        {"speaker", "NAME", "choose NAME among the recent speakers (PTB on)", chooseSpeaker},
        {"grant", "", "\"Grant permission to board.\" for the chosen speaker", grantBoarding},
        {"deny", "", "\"Deny permission to board.\" for the chosen speaker", denyBoarding},
        {"inbattle", "",
         "tell the chosen speaker the vessel is in battle and let him board afterwards",
         boardAfterBattle},
        {"atlantis", "", "click the Atlantis picture (on: the vessel is in battle)",
         toggleAtlantis},
        {"vesselstate", "", "click the vessel state picture: the state one step on",
         stepVesselState},
        {"pause", "", "the chat queue's pause button", togglePause},
        {"shiptype", "TYPE", "choose the ship type TYPE in the ship figures' drop-down",
         pickShipType},
        {"clear", "", "the clear button: asks to clear the list of the current view",
         askToClearList},
        {"updatecrew", "", "the update crew button: asks to reload the crew from the game",
         askToReloadCrew},
        {"view", "Vessel|Paycut|Blacklist|Goldlist|Crews", "show that list view", selectView},
        {"menu", "ITEM | BOX | ENTRY",
         "a context-menu item by its caption (Remove, Plank, Pay Cut, Black List, Perm. Black "
         "List, Gold List) over ENTRY of the main or upper list box (BOX main|upper) of the "
         "current view",
         runMenuItem},
        {"add", "TEXT", "enter TEXT in the main entry box of the current view", addInMainBox},
        {"addupper", "TEXT", "enter TEXT in the upper entry box (Blacklist and Crews views)",
         addInUpperBox},
        {"panel", "Proceed|Cancel VESSEL PAYCUT PILLAGE CHATLOGS",
         "the pirate change panel with its four boxes ticked y or n; Proceed ends the replay as "
         "it returns to the sign-in window, unless a signin action follows",
         pirateChange},
        {"signin", "NAME OCEAN",
         "after panel Proceed: sign in again on NAME of OCEAN with the same program folder, "
         "through the pirate loader and the main window's opening, and go on",
         signInAgain},
        {"booty", "add|pirate NAME|everyone|lastwin|restore|reset",
         "the booty manager: add a Kraken Blood, add a pirate by name, choose the split, Restore "
         "or Reset answered Yes (its notices print as prompts with no action code)",
         runBootyAction},
        {"autochat", "KEY", "release an AutoChat button: a letter A-T, or a main button by its key",
         pressAutoChat},
        {"pay", "ITEMS FRUIT GOLD KB [GREEDY]",
         "the booty manager's Pay: tick ITEMS (fruit,gold,kb,greedy as a comma list, or none), "
         "fill the value boxes (- leaves one empty; without GREEDY the greedy hit value stays "
         "500), then Cont.. (a refusal prints as a prompt with no action code)",
         pay},
        {"report", "copy vessel|officer",
         "the voyage report's Copy to chat: the last battle's greedy hits onto the chat queue "
         "for vessel or officer chat",
         copyReport},
        {"paybutton", "left|middle|right", "press a button of the payment window by position",
         pressPayButton},
        {"wiki", "WORDS",
         "the main window's wiki search: prints the address the desktop is asked to open (the "
         "game wiki's search page), nothing for no words",
         searchWiki},
        {"dock", "",
         "print where the last docking beside the game window placed the main window, the chat "
         "log viewer and the open damage counter (a 213x600 main window and the designed chat "
         "strip on a 1920x1080 screen, the game window at 218,0-1018,600), or none",
         printDocking},
        {"chatbutton", "",
         "the button bar's chat button: the open chat log viewer moves to 20 right of and 500 "
         "below the main window's corner (0,0 until a docking moved it), printed as "
         "\"chat LEFT TOP\", and comes to the front",
         pressChatButton},
        {"chatlog", "layout|stamps|lock",
         "a toggle of the chat log viewer, written to Settings.txt: the layout (printed as "
         "\"chatlog layout horizontal|vertical LEFT TOP\", the strip under the main window's "
         "corner or the column at the screen's top left), the time stamps in front of every "
         "channel line or the focus lock (printed as \"chatlog stamps|lock on|off\")",
         toggleChatLog},
        {"dropfile", "MESSAGE",
         "another program leaves MESSAGE in DCMsg.txt for the next tick to queue", dropMessage},
        {"loadstats", "NAME",
         "the vessel list's Load Stats: queues NAME's stats page, read on the tick's pacing with "
         "--web (the seven-day cool-down notice prints as a Close prompt)",
         loadStats},
    };
    return actions;
}

// "option General 3 on" finds the entry "option" and runs setOption with General, 3 and on. The
// handlers therefore count their arguments without the action name.
Result<> runAction(Session& session, const QStringList& words) {
    if (words.isEmpty()) {
        return Failed{QStringLiteral("an action line without an action")};
    }
    // Names are compared exactly, upper and lower case included.
    for (const auto& action : replayActions()) {
        if (words[0] == QLatin1String(action.name)) {
            return action.run(session, words.mid(1));
        }
    }
    return Failed{QStringLiteral("no action ") + words[0]};
}

} // namespace th::replay
