#include "crew/CrewRefresh.h"

#include "bridge/GameInput.h"
#include "core/Context.h"
#include "core/Prompter.h"
#include "crew/CrewmateStats.h"
#include "crew/IconCodes.h"
#include "crew/ListEntries.h"
#include "crew/RecordCursor.h"
#include "startup/PirateTable.h"

namespace th {

namespace {

const QString actionCode = QStringLiteral("CrewReload");
constexpr int settleMs = 50;
constexpr int answerWaitMs = 1000;
constexpr int selectWaitMs = 500;
constexpr int copyWaitMs = 400;
// The game client's chat input line and its chat history, relative to the outer frame. Each
// attempt clicks the history 10 pixels lower, in case the last click hit a name or a link.
constexpr int inputLeftOffset = 200;
constexpr int inputBottomOffset = 15;
constexpr int historyRightOffset = 100;
constexpr int historyTopOffset = 360;
constexpr int historyStep = 10;

} // namespace

bool CrewRefresh::run(const QString& gameWindowTitle) {
    prompter_.show({actionCode,
                    QStringLiteral("Attempting crew refresh...      (Dont Move)"),
                    QString(),
                    QString(),
                    {}});
    const WindowId game =
        gameWindowTitle.isEmpty() ? 0 : input_.windows().findByTitle(gameWindowTitle);
    if (game == 0 || !input_.bringToFront(game)) {
        fail();
        return false;
    }
    Clock& clock = input_.clock();
    clock.wait(settleMs);
    if (input_.input().mousePresent()) {
        if (const std::optional<WindowRect> r = input_.windows().rect(game)) {
            input_.clickAt({{r->left + inputLeftOffset, r->bottom - inputBottomOffset}});
        }
        clock.wait(settleMs);
    }

    clock.processEvents();
    const std::optional<QString> saved = input_.clipboardText();
    input_.putOnClipboard(QStringLiteral("/who"));
    // Clicked elsewhere meanwhile: nothing is pasted or entered into another window.
    bool asked = input_.hasFocus(game);
    if (asked) {
        input_.paste();
        clock.wait(settleMs);
        asked = input_.hasFocus(game);
    }
    if (asked) {
        input_.press(Key::Enter);
        clock.processEvents();
        clock.wait(answerWaitMs);
    }

    const std::optional<QString> answer = asked ? copyAnswer(game) : std::nullopt;
    if (answer && input_.input().mousePresent()) {
        // Clears the selection the copy left in the history.
        if (const std::optional<WindowRect> r = input_.windows().rect(game)) {
            input_.clickAt({{r->right - historyRightOffset, r->top + historyTopOffset}});
        }
        clock.wait(settleMs);
    }
    // Only the answer's own lines count, and they must list the pirate himself.
    const std::optional<who::Aboard> aboard =
        answer ? who::parse(*answer, ctx_.reference.shipDecks) : std::nullopt;
    const bool refreshed =
        aboard && aboard->names.contains(ctx_.identity.name, Qt::CaseInsensitive);
    if (refreshed) {
        rebuildVesselList(*aboard);
    } else {
        fail();
    }
    if (saved) {
        input_.putOnClipboard(*saved);
    }
    return refreshed;
}

std::optional<QString> CrewRefresh::copyAnswer(WindowId game) {
    Clock& clock = input_.clock();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (input_.input().mousePresent()) {
            if (const std::optional<WindowRect> r = input_.windows().rect(game)) {
                input_.clickAt({{r->right - historyRightOffset,
                                 r->top + historyTopOffset + historyStep * attempt}});
            }
            clock.wait(settleMs);
        }
        clock.processEvents();
        if (!input_.hasFocus(game)) {
            return std::nullopt; // select-all and copy would act on another window
        }
        input_.chord(Key::A);
        clock.wait(selectWaitMs);
        input_.chord(Key::C);
        clock.wait(copyWaitMs);
        clock.processEvents();
        const QString answer = input_.clipboardText().value_or(QString());
        if (who::acceptable(answer, ctx_.identity.name)) {
            return answer;
        }
    }
    return std::nullopt;
}

void CrewRefresh::rebuildVesselList(const who::Aboard& aboard) {
    if (!aboard.shipName.isEmpty()) {
        ctx_.vessel.lastShipName = aboard.shipName;
    }
    PirateLists& lists = ctx_.lists;
    lists::clearVesselList(lists);
    {
        const RecordCursor cursor(table_);
        for (const QString& name : aboard.names) {
            if (lists::containsIgnoringCase(lists.vesselList, name)) {
                continue;
            }
            lists.vesselList << name;
            if (name.contains(QLatin1Char(' '))) {
                lists.iconCodeList << lists::blankIconLine(name);
            } else if (const auto record = table_.lookUp(ctx_.identity.ocean, name)) {
                lists.iconCodeList << name + icons::iconCode(ctx_, *record);
            } else {
                std::ignore = table_.create(newcomerRecord(ctx_, name, QStringLiteral("Jobber")));
                lists.iconCodeList << lists::blankIconLine(name);
            }
        }
    }
    lists::sortVesselList(lists);
    queueStaleCrewmates(ctx_, table_);
    ctx_.channels.post(QStringLiteral("THLog"), QStringLiteral("- Crew List Fully Updated"));
    if (ctx_.boarding.ptbOn) {
        permitEveryoneAboard();
    }
}

void CrewRefresh::permitEveryoneAboard() {
    BoardingState& boarding = ctx_.boarding;
    for (const QString& name : std::as_const(ctx_.lists.vesselList)) {
        if (!boarding.permittedList.contains(nameToken(name))) {
            boarding.permittedList += nameToken(name);
        }
    }
    if (boarding.outOfBattleNotice) {
        const QString& ship = ctx_.vessel.lastShipName;
        ctx_.chatQueue.enqueue(ship.isEmpty() ? QStringLiteral("\r/crew We are out of battle.")
                                              : QStringLiteral("\r/crew The ") + ship +
                                                    QStringLiteral(" is out of battle."),
                               QStringLiteral("Crew refresh"));
        boarding.outOfBattleNotice = false;
    }
}

void CrewRefresh::fail() {
    prompter_.show({actionCode,
                    QStringLiteral("Tallyhand has failed to refresh the crewlist."),
                    QString(),
                    QStringLiteral("Close"),
                    {}});
}

} // namespace th
