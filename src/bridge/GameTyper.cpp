#include "bridge/GameTyper.h"

#include "core/OptionEntries.h"

namespace th {

namespace {
constexpr int settleMs = 50;
// The game client's chat input line, relative to the outer frame.
constexpr int inputLeftOffset = 200;
constexpr int inputRightOffset = 130;
constexpr int inputBottomOffset = 15;
} // namespace

bool GameTyper::gameWindowPresent() const {
    return !title_.isEmpty() && input_.windows().findByTitle(title_) != 0;
}

bool GameTyper::type(const QString& message) {
    const WindowId game = title_.isEmpty() ? 0 : input_.windows().findByTitle(title_);
    if (game == 0 || !input_.bringToFront(game)) {
        return false;
    }
    Clock& clock = input_.clock();
    clock.wait(settleMs);

    const bool escape = queue_.escapeFirst;
    if (escape) {
        input_.press(Key::Escape);
    }
    if (input_.input().mousePresent()) {
        if (const std::optional<WindowRect> r = input_.windows().rect(game)) {
            input_.clickAt({{r->left + inputLeftOffset, r->bottom - inputBottomOffset},
                            {r->right - inputRightOffset, r->bottom - inputBottomOffset}});
        }
        clock.wait(settleMs);
    }
    clock.processEvents();
    // The user may click another window at any moment of the sequence: every key that writes
    // into the chat box goes only while the game window still has the focus. Otherwise nothing
    // more is sent and the message stays first in the queue.
    const auto focusKept = [this, game] { return input_.hasFocus(game); };
    if (!focusKept()) {
        return false;
    }

    if (queue_.unfinishedTell) {
        // Sent as it stands, the tell the menu item left open would go out empty before a
        // command, or carry this message to that pirate: the input line is emptied first.
        input_.chord(Key::A);
        input_.press(Key::Backspace);
        queue_.unfinishedTell = false;
    }
    QString text = message;
    if (text.startsWith(QLatin1Char('~'))) {
        // Erases the three-letter chat command that triggered this autochat reply.
        for (int i = 0; i < 3; ++i) {
            input_.press(Key::Backspace);
        }
        text.remove(0, 1);
        clock.wait(settleMs);
    }
    if (options_.general[generaloption::autoChatClearsBuffer] ||
        text.startsWith(QLatin1Char('/'))) {
        input_.press(Key::Enter);
    }
    const bool returnFocus = text.startsWith(QLatin1Char('|'));
    if (returnFocus) {
        text.remove(0, 1);
    }

    const std::optional<QString> saved = input_.clipboardText();
    input_.putOnClipboard(text);
    const int handedOut = input_.clipboardHandedOut();
    const bool pasted = focusKept();
    if (pasted) {
        input_.paste();
        input_.waitUntilPasted(handedOut);
        clock.wait(settleMs);
    }
    const bool sent = pasted && focusKept();
    if (sent) {
        input_.press(Key::Enter);
        if (returnFocus) {
            queue_.returnFocus = true;
        }
    }
    if (saved) {
        input_.putOnClipboard(*saved);
    }
    clock.processEvents();
    if (sent && escape) {
        input_.press(Key::Escape);
    }
    return sent;
}

} // namespace th
