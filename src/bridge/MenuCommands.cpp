/*
 * Carries out two list commands: one types an unfinished line straight through the runner, the
 * other goes through the chat queue.
 */
#include "bridge/MenuCommands.h"

#include "bridge/TypingPlan.h"

namespace th {

void tellCommand(GameInput& input, ChatQueue& queue, WindowId game, const QString& entry) {
    if (game != 0) {
        input.runner().run(planTell(entry, input.input().mousePresent()), game,
                           [&queue](bool typed) {
                               // Left alone if the window never took the focus, as nothing was
                               // pasted then.
                               if (typed) {
                                   queue.unfinishedTell = true;
                               }
                           });
    }
}

void whoCommand(ChatQueue& queue, GameInput& input, WindowId game, const QString& entry) {
    if (entry.isEmpty() || entry.startsWith(QLatin1Char('<'))) {
        return;
    }
    // An entry "Anna 12" queues "/who Anna", even while the game window is missing.
    queue.enqueue(QStringLiteral("/who ") + entry.section(QLatin1Char(' '), 0, 0),
                  QStringLiteral("List menu"));
    if (game != 0) {
        input.raise(game);
    }
}

} // namespace th
