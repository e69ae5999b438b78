/*
 * Puts the session's plain X structs and calls into Qt types, and turns the X server's news of a
 * changed active window into calls of one listener. Queries go to the session each time and
 * nothing about windows is kept here, so an id may already be stale when it is used. The focus
 * path runs from the X socket through the notifier to takeFocusChanges(), which empties the queue,
 * and from there to the listener.
 */
#include "platform/x11/X11WindowSystem.h"

#include "platform/x11/XSession.h"

#include <QSocketNotifier>

namespace th {

X11WindowSystem::X11WindowSystem(x11::XSession& session) : session_(session) {}

X11WindowSystem::~X11WindowSystem() = default;

void X11WindowSystem::setFocusListener(std::function<void()> listener) {
    focusListener_ = std::move(listener);
    // The notifier is made once and then reused: a later listener just replaces the earlier one.
    // An empty listener silences the calls, while the notifier goes on draining the socket.
    if (!notifier_ && focusListener_ && session_.connectionFd() >= 0) {
        notifier_ =
            std::make_unique<QSocketNotifier>(session_.connectionFd(), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
            // Read always: the notifier fires again until the socket is drained.
            if (session_.takeFocusChanges() && focusListener_) {
                focusListener_();
            }
        });
    }
    // What came before the listener, or was read in by a round trip since, counts too.
    if (focusListener_ && session_.takeFocusChanges()) {
        // The listener can thus be called before setFocusListener() returns.
        focusListener_();
    }
}

// Exact, case-sensitive match in UTF-8; of several windows with the same title the topmost wins,
// as the session lists that one first.
WindowId X11WindowSystem::findByTitle(const QString& title) const {
    const std::string wanted = title.toStdString();
    for (const x11::XWindowInfo& window : session_.topLevelWindows()) {
        if (window.title == wanted) {
            return window.id;
        }
    }
    return 0;
}

QList<WindowInfo> X11WindowSystem::topLevelWindows() const {
    QList<WindowInfo> windows;
    for (const x11::XWindowInfo& window : session_.topLevelWindows()) {
        windows.append({window.id, QString::fromStdString(window.title),
                        QString::fromStdString(window.className)});
    }
    return windows;
}

// The rectangle includes the decorations, and right and bottom lie one past the last pixel: a
// client area at x 100, 800 wide, with borders of 4 gives left 96 and right 904.
std::optional<WindowRect> X11WindowSystem::rect(WindowId window) const {
    const std::optional<x11::XRect> r = session_.frameRect(window);
    if (!r) {
        return std::nullopt;
    }
    return WindowRect{r->left, r->top, r->right, r->bottom};
}

void X11WindowSystem::move(WindowId window, int left, int top) {
    session_.move(window, left, top);
}

void X11WindowSystem::activate(WindowId window) {
    // Watching from before the request, so the change it brings is seen.
    session_.takeFocusChanges();
    session_.activate(window);
}

void X11WindowSystem::setNotTopmost(WindowId window) {
    session_.clearAbove(window);
}

WindowId X11WindowSystem::focusedWindow() const {
    return session_.focusedWindow();
}

QSize X11WindowSystem::screenSize() const {
    return {session_.screenWidth(), session_.screenHeight()};
}

} // namespace th
