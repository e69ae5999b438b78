#pragma once

#include "ActionLog.h"

#include "platform/Clipboard.h"
#include "platform/Input.h"

#include <functional>

namespace th::test {

// Records input into an ActionLog instead of sending it. With a clipboard attached, Control+V
// records what would have been pasted. `onKey` lets a test play the game's part (e.g. answer
// Control+C by filling the clipboard).
class FakeInput final : public Input {
public:
    explicit FakeInput(ActionLog& log, const Clipboard* clipboard = nullptr)
        : log_(log), clipboard_(clipboard) {}

    bool mousePresent() const override { return mouse; }
    QPoint cursorPosition() const override { return cursor; }
    void moveCursor(QPoint position) override {
        cursor = position;
        log_.add(QStringLiteral("move %1,%2").arg(position.x()).arg(position.y()));
    }
    void leftClick() override {
        log_.add(QStringLiteral("click %1,%2").arg(cursor.x()).arg(cursor.y()));
    }
    void keyDown(Key key) override {
        log_.add(QStringLiteral("down ") + keyName(key));
        if (key == Key::Control) {
            control_ = true;
        }
        if (key == Key::V && control_ && clipboard_ != nullptr) {
            log_.add(QStringLiteral("pasted ") + clipboard_->text().value_or(QString()));
        }
        if (onKey) {
            onKey(key, true);
        }
    }
    void keyUp(Key key) override {
        log_.add(QStringLiteral("up ") + keyName(key));
        if (key == Key::Control) {
            control_ = false;
        }
        if (onKey) {
            onKey(key, false);
        }
    }

    bool mouse = true;
    QPoint cursor{640, 480};
    std::function<void(Key, bool down)> onKey;

private:
    ActionLog& log_;
    const Clipboard* clipboard_;
    bool control_ = false;
};

} // namespace th::test
