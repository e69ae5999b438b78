#include "platform/x11/XSession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

extern "C" {
#include <xdo.h>
}

#include <algorithm>

namespace th::x11 {

namespace {

// A window can vanish between two calls; Xlib's default handler would end the process on the
// BadWindow that follows. Errors just make the call in question come back empty.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// A property of `window` as an array of 32-bit items (which Xlib hands out as longs).
std::vector<unsigned long> cardinals(Display* display, Window window, Atom property, Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format,
                           &count, &remaining, &data) == Success &&
        data != nullptr) {
        if (actualType == type && format == 32) {
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            values.assign(items, items + count);
        }
        XFree(data);
    }
    return values;
}

std::string textProperty(Display* display, Window window, Atom property, Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format,
                           &count, &remaining, &data) == Success &&
        data != nullptr) {
        if (actualType == type && format == 8) {
            text.assign(reinterpret_cast<const char*>(data), count);
        }
        XFree(data);
    }
    return text;
}

} // namespace

struct XSession::State {
    xdo_t* xdo = nullptr;
    Display* display = nullptr;
    Window root = 0;
    Atom clientListStacking = 0;
    Atom netWmName = 0;
    Atom utf8 = 0;
    Atom frameExtents = 0;
    Atom netWmState = 0;
    Atom stateAbove = 0;
    Atom activeWindow = 0;
    bool watchingFocus = false;

    Atom atom(const char* name) const { return XInternAtom(display, name, False); }

    bool windowManagerActivates() const {
        return !cardinals(display, root, atom("_NET_SUPPORTING_WM_CHECK"), XA_WINDOW).empty();
    }
};

XSession::XSession() : state_(std::make_unique<State>()) {
    state_->xdo = xdo_new(nullptr);
    if (state_->xdo == nullptr) {
        return;
    }
    XSetErrorHandler(ignoreErrors);
    State& s = *state_;
    s.display = s.xdo->xdpy;
    s.root = DefaultRootWindow(s.display);
    s.clientListStacking = s.atom("_NET_CLIENT_LIST_STACKING");
    s.netWmName = s.atom("_NET_WM_NAME");
    s.utf8 = s.atom("UTF8_STRING");
    s.frameExtents = s.atom("_NET_FRAME_EXTENTS");
    s.netWmState = s.atom("_NET_WM_STATE");
    s.stateAbove = s.atom("_NET_WM_STATE_ABOVE");
    s.activeWindow = s.atom("_NET_ACTIVE_WINDOW");
}

XSession::~XSession() {
    if (state_->xdo != nullptr) {
        xdo_free(state_->xdo);
    }
}

bool XSession::connected() const {
    return state_->display != nullptr;
}

std::vector<XWindowInfo> XSession::topLevelWindows() const {
    std::vector<XWindowInfo> windows;
    if (!connected()) {
        return windows;
    }
    const State& s = *state_;
    std::vector<unsigned long> ids = cardinals(s.display, s.root, s.clientListStacking, XA_WINDOW);
    if (ids.empty()) {
        Window rootReturn = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(s.display, s.root, &rootReturn, &parent, &children, &count) != 0 &&
            children != nullptr) {
            for (unsigned int i = 0; i < count; ++i) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(s.display, children[i], &attributes) != 0 &&
                    attributes.map_state == IsViewable && !attributes.override_redirect) {
                    ids.push_back(children[i]);
                }
            }
            XFree(children);
        }
    }
    // Both lists run bottom to top.
    std::reverse(ids.begin(), ids.end());
    for (unsigned long id : ids) {
        XWindowInfo info;
        info.id = id;
        info.title = textProperty(s.display, id, s.netWmName, s.utf8);
        if (info.title.empty()) {
            info.title = textProperty(s.display, id, XA_WM_NAME, XA_STRING);
        }
        XClassHint hint{};
        if (XGetClassHint(s.display, id, &hint) != 0) {
            if (hint.res_class != nullptr) {
                info.className = hint.res_class;
                XFree(hint.res_class);
            }
            if (hint.res_name != nullptr) {
                XFree(hint.res_name);
            }
        }
        windows.push_back(std::move(info));
    }
    return windows;
}

std::optional<XRect> XSession::frameRect(XWindow window) const {
    if (!connected() || window == 0) {
        return std::nullopt;
    }
    const State& s = *state_;
    XWindowAttributes attributes;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (XGetWindowAttributes(s.display, window, &attributes) == 0 ||
        XTranslateCoordinates(s.display, window, s.root, 0, 0, &x, &y, &child) == 0) {
        return std::nullopt;
    }
    // Left, right, top, bottom decoration widths, when a window manager frames the window.
    std::vector<unsigned long> extents = cardinals(s.display, window, s.frameExtents, XA_CARDINAL);
    extents.resize(4, 0);
    const auto l = static_cast<int>(extents[0]);
    const auto r = static_cast<int>(extents[1]);
    const auto t = static_cast<int>(extents[2]);
    const auto b = static_cast<int>(extents[3]);
    return XRect{x - l, y - t, x + attributes.width + r, y + attributes.height + b};
}

void XSession::move(XWindow window, int left, int top) {
    if (!connected() || window == 0) {
        return;
    }
    State& s = *state_;
    std::vector<unsigned long> extents = cardinals(s.display, window, s.frameExtents, XA_CARDINAL);
    if (extents.size() < 4 || !s.windowManagerActivates()) {
        // No frame: the window's own corner is the frame's.
        XMoveWindow(s.display, window, left, top);
        XFlush(s.display);
        return;
    }
    // Window managers read a plain move of a client with the default gravity either as the
    // frame's corner or as the client area's, and a framed window placed by its client area
    // loses its title bar above the screen. Asked with static gravity, the position is that of
    // the client area without doubt: the frame's corner then lands at (left, top).
    constexpr long staticGravity = 10;
    constexpr long xAndY = (1L << 8) | (1L << 9);
    constexpr long fromPager = 2L << 12; // a request of the user's tools, honoured as asked
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = s.atom("_NET_MOVERESIZE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = staticGravity | xAndY | fromPager;
    event.xclient.data.l[1] = left + static_cast<long>(extents[0]);
    event.xclient.data.l[2] = top + static_cast<long>(extents[2]);
    XSendEvent(s.display, s.root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(s.display);
}

void XSession::activate(XWindow window) {
    if (!connected() || window == 0) {
        return;
    }
    State& s = *state_;
    if (s.windowManagerActivates()) {
        xdo_activate_window(s.xdo, window);
    } else {
        XRaiseWindow(s.display, window);
        XSetInputFocus(s.display, window, RevertToParent, CurrentTime);
    }
    XFlush(s.display);
}

void XSession::clearAbove(XWindow window) {
    if (!connected() || window == 0) {
        return;
    }
    State& s = *state_;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = s.netWmState;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 0; // _NET_WM_STATE_REMOVE
    event.xclient.data.l[1] = static_cast<long>(s.stateAbove);
    event.xclient.data.l[3] = 2; // sent on the user's behalf
    XSendEvent(s.display, s.root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(s.display);
}

XWindow XSession::focusedWindow() const {
    if (!connected()) {
        return 0;
    }
    Window window = 0;
    if (xdo_get_focused_window_sane(state_->xdo, &window) != XDO_SUCCESS) {
        return 0;
    }
    return window;
}

int XSession::connectionFd() const {
    return connected() ? ConnectionNumber(state_->display) : -1;
}

bool XSession::takeFocusChanges() {
    if (!connected()) {
        return false;
    }
    State& s = *state_;
    if (!s.watchingFocus) {
        s.watchingFocus = true;
        XSelectInput(s.display, s.root, PropertyChangeMask);
        XFlush(s.display);
    }
    bool changed = false;
    // Also what an earlier round trip read into the queue without the socket telling.
    while (XPending(s.display) > 0) {
        XEvent event{};
        XNextEvent(s.display, &event);
        changed =
            changed || (event.type == PropertyNotify && event.xproperty.atom == s.activeWindow);
    }
    return changed;
}

int XSession::screenWidth() const {
    return connected() ? DisplayWidth(state_->display, DefaultScreen(state_->display)) : 0;
}

int XSession::screenHeight() const {
    return connected() ? DisplayHeight(state_->display, DefaultScreen(state_->display)) : 0;
}

bool XSession::pointerPresent() const {
    unsigned char map[8];
    return connected() && XGetPointerMapping(state_->display, map, sizeof map) > 0;
}

void XSession::pointerPosition(int& x, int& y) const {
    x = 0;
    y = 0;
    if (connected()) {
        int screen = 0;
        xdo_get_mouse_location(state_->xdo, &x, &y, &screen);
    }
}

// Pointer moves go through XTest like the button presses: a warp would be carried out at once,
// ahead of XTest events still queued in the server, and a click could land at the next position.
void XSession::movePointer(int x, int y) {
    if (connected()) {
        XTestFakeMotionEvent(state_->display, DefaultScreen(state_->display), x, y, CurrentTime);
        XFlush(state_->display);
    }
}

void XSession::click() {
    if (connected()) {
        XTestFakeButtonEvent(state_->display, 1, True, CurrentTime);
        XTestFakeButtonEvent(state_->display, 1, False, CurrentTime);
        XFlush(state_->display);
    }
}

void XSession::key(const char* keysym, bool down) {
    if (!connected()) {
        return;
    }
    if (down) {
        xdo_send_keysequence_window_down(state_->xdo, CURRENTWINDOW, keysym, 0);
    } else {
        xdo_send_keysequence_window_up(state_->xdo, CURRENTWINDOW, keysym, 0);
    }
    XFlush(state_->display);
}

} // namespace th::x11
