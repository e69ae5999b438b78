/*
 * Keeps a desktop as a plain list of windows that a test fills and the code under test queries.
 * Moves, activations and topmost changes go to the shared ActionLog, so their order can be checked
 * against other input logged there. Focus is a separate id: neither activating nor removing a
 * window reorders the list or checks that id.
 */
#pragma once

#include "ActionLog.h"

#include "platform/WindowSystem.h"

namespace th::test {

// A desktop of made-up windows. Activation moves the focus at once unless `focusFollows` is off.
class FakeWindows final : public WindowSystem {
public:
    struct Window {
        WindowInfo info;
        WindowRect rect;
    };

    explicit FakeWindows(ActionLog& log) : log_(log) {}

    // Adds a window on top of the others.
    WindowId add(const QString& title, WindowRect rect, const QString& className = {}) {
        // Ids count up from 7 and are not reused after a removal, so 0 stays free to mean no
        // window.
        const WindowId id = nextId_++;
        windows.prepend({{id, title, className}, rect});
        return id;
    }
    void remove(WindowId id) {
        windows.removeIf([id](const Window& w) { return w.info.id == id; });
    }

    // With duplicate titles the topmost window wins, as the list is searched from the front.
    WindowId findByTitle(const QString& title) const override {
        for (const Window& w : windows) {
            if (w.info.title == title) {
                return w.info.id;
            }
        }
        return 0;
    }
    QList<WindowInfo> topLevelWindows() const override {
        QList<WindowInfo> list;
        for (const Window& w : windows) {
            list << w.info;
        }
        return list;
    }
    std::optional<WindowRect> rect(WindowId id) const override {
        for (const Window& w : windows) {
            if (w.info.id == id) {
                return w.rect;
            }
        }
        return std::nullopt;
    }
    // The request is logged even when no window has this id.
    void move(WindowId id, int left, int top) override {
        log_.add(QStringLiteral("move window %1 to %2,%3").arg(id).arg(left).arg(top));
        for (Window& w : windows) {
            if (w.info.id == id) {
                // Keeps the size: left 100, right 900 moved to left 20 gives right 820.
                w.rect = {left, top, left + w.rect.right - w.rect.left,
                          top + w.rect.bottom - w.rect.top};
            }
        }
    }
    // Does not call the focus listener; only giveFocus() does.
    void activate(WindowId id) override {
        log_.add(QStringLiteral("activate %1").arg(id));
        if (focusFollows) {
            focused = id;
        }
    }
    void setNotTopmost(WindowId id) override { log_.add(QStringLiteral("not topmost %1").arg(id)); }
    WindowId focusedWindow() const override { return focused; }
    void setFocusListener(std::function<void()> listener) override {
        focusListener_ = std::move(listener);
    }
    // The window manager hands the focus to `id` later, and says so.
    void giveFocus(WindowId id) {
        focused = id;
        if (focusListener_) {
            focusListener_();
        }
    }
    QSize screenSize() const override { return screen; }

    QList<Window> windows; // topmost first
    WindowId focused = 0;
    bool focusFollows = true;
    QSize screen{1600, 1000};

private:
    // Held by reference, so the log must outlive this object.
    ActionLog& log_;
    WindowId nextId_ = 7;
    std::function<void()> focusListener_;
};

} // namespace th::test
