#pragma once

#include "core/Clock.h"
#include "platform/qt/QtClipboard.h"
#include "platform/x11/X11Input.h"
#include "platform/x11/X11WindowSystem.h"
#include "platform/x11/XSession.h"

namespace th::test {

// The real desktop an end-to-end test runs on: the X display with its windows and input, the
// clipboard and the system clock.
struct RealDesktop {
    x11::XSession session;
    X11WindowSystem windows{session};
    X11Input input{session};
    QtClipboard clipboard;
    SystemClock clock;
};

} // namespace th::test
