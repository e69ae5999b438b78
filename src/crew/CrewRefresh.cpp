#include "crew/CrewRefresh.h"

#include "bridge/GameInput.h"
#include "bridge/TypingPlan.h"
#include "core/Context.h"
#include "core/Prompter.h"
#include "crew/CrewmateStats.h"
#include "crew/IconCodes.h"
#include "crew/JobRecords.h"
#include "crew/ListEntries.h"
#include "database/PirateTable.h"

namespace th {

namespace {

const QString actionCode = QStringLiteral("CrewReload");
constexpr int settleMs = 50;
constexpr int answerWaitMs = 1000;
constexpr int selectWaitMs = 500;
constexpr int copyWaitMs = 400;
// The game client's chat input line and its chat history, relative to the outer frame. Each
// attempt clicks the history 10 pixels lower, in case the last click hit a name or a link.
const QPoint chatInput{200, -15};
constexpr int historyRightOffset = -100;
constexpr int historyTopOffset = 360;
constexpr int historyStep = 10;

using Step = TypingStep;
using Kind = TypingStep::Kind;

// A click into the chat history `attempt` steps down, the cursor put back, and its pause.
QList<Step> clickHistory(int attempt) {
    return {Step::click(Step::Corner::TopRight,
                        {historyRightOffset, historyTopOffset + historyStep * attempt}),
            Step::step(Kind::ReturnCursor), Step::wait(settleMs)};
}

} // namespace

void CrewRefresh::run(QList<TypingStep> steps, std::function<void(bool)> then) {
    TypingPlan plan;
    plan.steps = std::move(steps);
    input_.runner().run(
        std::move(plan), game_,
        [alive = std::weak_ptr<int>(alive_), then = std::move(then)](bool focusHeld) {
            if (!alive.expired()) {
                then(focusHeld);
            }
        });
}

CrewRefresh::~CrewRefresh() {
    if (running() && saved_ && input_.clipboardText() != saved_) {
        TypingPlan plan;
        plan.steps = {TypingStep::putOnClipboard(*saved_)};
        input_.runner().run(std::move(plan), game_);
    }
}

void CrewRefresh::start(WindowId game, Done done) {
    done_ = std::move(done);
    prompter_.show({actionCode,
                    QStringLiteral("Attempting crew refresh...      (Dont Move)"),
                    QString(),
                    QString(),
                    {}});
    game_ = game;
    if (game_ == 0) {
        fail();
        end(false);
        return;
    }
    saved_ = input_.clipboardText();
    askWho();
}

// Raise, click into the chat input, paste "/who" and Enter, then give the game a second to
// answer. Clicked elsewhere meanwhile: nothing more is pasted or entered into another window.
void CrewRefresh::askWho() {
    QList<Step> steps{Step::step(Kind::BringToFront), Step::wait(settleMs)};
    if (input_.input().mousePresent()) {
        steps << Step::click(Step::Corner::BottomLeft, chatInput) << Step::step(Kind::ReturnCursor)
              << Step::wait(settleMs);
    }
    steps << Step::putOnClipboard(QStringLiteral("/who")) << Step::step(Kind::CheckFocus)
          << Step::step(Kind::Paste) << Step::wait(settleMs) << Step::step(Kind::CheckFocus)
          << Step::press(Key::Enter) << Step::wait(answerWaitMs);
    run(steps, [this](bool asked) {
        if (asked) {
            copyAnswer(0);
        } else {
            finish(false);
        }
    });
}

void CrewRefresh::copyAnswer(int attempt) {
    QList<Step> steps;
    if (input_.input().mousePresent()) {
        steps << clickHistory(attempt);
    }
    // Select-all and copy only while the game has the focus: they would act on another window.
    steps << Step::step(Kind::CheckFocus) << Step::chord(Key::A) << Step::wait(selectWaitMs)
          << Step::chord(Key::C) << Step::wait(copyWaitMs);
    run(steps, [this, attempt](bool copied) {
        if (!copied) {
            finish(false);
            return;
        }
        answer_ = input_.clipboardText().value_or(QString());
        if (who::acceptable(answer_, ctx_.identity.name)) {
            clearSelection();
        } else if (attempt + 1 < attempts) {
            copyAnswer(attempt + 1);
        } else {
            finish(false);
        }
    });
}

// One more click on the history clears the selection the copy left.
void CrewRefresh::clearSelection() {
    if (!input_.input().mousePresent()) {
        apply();
        return;
    }
    run(clickHistory(0), [this](bool) { apply(); });
}

void CrewRefresh::apply() {
    // Only the answer's own lines count, and they must list the pirate himself.
    const std::optional<who::Aboard> aboard = who::parse(answer_, ctx_.reference.shipDecks);
    const bool refreshed =
        aboard && aboard->names.contains(ctx_.identity.name, Qt::CaseInsensitive);
    if (refreshed) {
        rebuildVesselList(*aboard);
    }
    finish(refreshed);
}

void CrewRefresh::finish(bool refreshed) {
    if (!refreshed) {
        fail();
    }
    // Nothing to put back when the clipboard was never taken (the focus never came).
    if (!saved_ || input_.clipboardText() == saved_) {
        end(refreshed);
        return;
    }
    run({Step::putOnClipboard(*saved_)}, [this, refreshed](bool) { end(refreshed); });
}

void CrewRefresh::end(bool refreshed) {
    if (Done done = std::exchange(done_, {})) {
        done(refreshed);
    }
}

void CrewRefresh::rebuildVesselList(const who::Aboard& aboard) {
    if (!aboard.shipName.isEmpty()) {
        ctx_.vessel.lastShipName = aboard.shipName;
    }
    PirateLists& lists = ctx_.lists;
    lists::clearVesselList(lists);
    {
        const PirateTable::DisplayHold hold(table_);
        for (const QString& name : aboard.names) {
            if (lists::containsIgnoringCase(lists.vesselList, name)) {
                continue;
            }
            lists.vesselList << name;
            if (name.contains(QLatin1Char(' '))) {
                lists.iconCodeList << lists::blankIconLine(name);
            } else if (const auto record = table_.find(ctx_.identity.ocean, name)) {
                lists.iconCodeList << name + icons::iconCode(ctx_, *record);
            } else {
                // A failed store is reported by the table itself; nothing more to do here.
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
