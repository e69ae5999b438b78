/*
 * Turns one queued message into a typing plan, hands it to the shared runner, and writes the
 * outcome back to the queue's flags before telling the caller.
 */
#include "bridge/GameTyper.h"

#include "bridge/TypingPlan.h"
#include "core/OptionEntries.h"

namespace th {

bool GameTyper::gameWindowPresent() const {
    return game_.findGameWindow() != 0;
}

void GameTyper::type(const QString& message, Done done) {
    const WindowId game = game_.findGameWindow();
    if (game == 0) {
        done(false);
        return;
    }
    TypingPlan plan = planMessage(message, {options_.general[generaloption::autoChatClearsBuffer],
                                            queue_.escapeFirst, input_.input().mousePresent(),
                                            queue_.unfinishedTell});
    // Copied out first because the plan is moved into the runner while the callback still needs
    // the flag.
    const bool returnFocus = plan.returnFocus;
    input_.runner().run(std::move(plan), game,
                        [this, returnFocus, done = std::move(done)](bool typed) {
                            // A failed attempt leaves the flag set, so the next one empties the
                            // input line again.
                            if (typed) {
                                queue_.unfinishedTell = false;
                            }
                            if (typed && returnFocus) {
                                queue_.returnFocus = true;
                            }
                            done(typed);
                        });
}

} // namespace th
