#pragma once

// One connection to the X server, with the window and input calls the program needs. Qt-free and
// free of X headers on purpose: Xlib's macros (None, Bool, KeyPress) break Qt code, and xdo.h has
// no extern "C".

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace th::x11 {

using XWindow = unsigned long;

struct XWindowInfo {
    XWindow id = 0;
    std::string title; // UTF-8
    std::string className;
};

struct XRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class XSession {
public:
    // Connects to $DISPLAY; connected() is false when there is no X server.
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool connected() const;

    // Managed top-level windows, topmost first (the window manager's stacking list, or the root's
    // children when no window manager runs).
    std::vector<XWindowInfo> topLevelWindows() const;
    std::optional<XRect> frameRect(XWindow window) const;
    void move(XWindow window, int left, int top);
    void activate(XWindow window);
    void clearAbove(XWindow window);
    XWindow focusedWindow() const;
    // The connection's socket, readable when the X server has sent something; -1 when none.
    int connectionFd() const;
    // From the first call on, the window manager's changes of the active window are reported:
    // true when one came since the last call (everything else the server sent is dropped).
    bool takeFocusChanges();
    int screenWidth() const;
    int screenHeight() const;

    bool pointerPresent() const;
    void pointerPosition(int& x, int& y) const;
    void movePointer(int x, int y);
    void click();
    // `keysym` as X names it ("Escape", "Return", "Control_L", "v").
    void key(const char* keysym, bool down);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace th::x11
