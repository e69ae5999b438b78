#include "bridge/MenuCommands.h"

namespace th {

namespace {
// A minimised window reports a far negative position; clicking there would miss.
constexpr int minimisedTop = -9999;
constexpr int tellLeftOffset = 300;
constexpr int tellBottomOffset = 20;
} // namespace

void tellCommand(GameInput& input, const QString& gameWindowTitle, const QString& entry) {
    const WindowId game = input.windows().findByTitle(gameWindowTitle);
    if (game == 0 || !input.bringToFront(game)) {
        return;
    }
    if (input.input().mousePresent()) {
        const std::optional<WindowRect> r = input.windows().rect(game);
        if (r && r->top >= minimisedTop) {
            input.clickAt({{r->left + tellLeftOffset, r->bottom - tellBottomOffset}});
            input.clock().processEvents();
        }
    }
    input.press(Key::Enter);
    input.putOnClipboard(QStringLiteral("/tell ") + entry + QLatin1Char(' '));
    input.paste();
}

void whoCommand(ChatQueue& queue, GameInput& input, const QString& gameWindowTitle,
                const QString& entry) {
    if (entry.isEmpty() || entry.startsWith(QLatin1Char('<'))) {
        return;
    }
    queue.enqueue(QStringLiteral("/who ") + entry.section(QLatin1Char(' '), 0, 0),
                  QStringLiteral("List menu"));
    if (const WindowId game = input.windows().findByTitle(gameWindowTitle)) {
        input.bringToFront(game);
    }
}

} // namespace th
