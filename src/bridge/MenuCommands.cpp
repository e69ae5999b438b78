#include "bridge/MenuCommands.h"

#include "bridge/TypingPlan.h"

namespace th {

void tellCommand(GameInput& input, ChatQueue& queue, const QString& gameWindowTitle,
                 const QString& entry) {
    if (const WindowId game = input.windows().findByTitle(gameWindowTitle)) {
        input.runner().run(planTell(entry, input.input().mousePresent()), game,
                           [&queue](bool typed) {
                               if (typed) {
                                   queue.unfinishedTell = true;
                               }
                           });
    }
}

void whoCommand(ChatQueue& queue, GameInput& input, const QString& gameWindowTitle,
                const QString& entry) {
    if (entry.isEmpty() || entry.startsWith(QLatin1Char('<'))) {
        return;
    }
    queue.enqueue(QStringLiteral("/who ") + entry.section(QLatin1Char(' '), 0, 0),
                  QStringLiteral("List menu"));
    if (const WindowId game = input.windows().findByTitle(gameWindowTitle)) {
        input.raise(game);
    }
}

} // namespace th
