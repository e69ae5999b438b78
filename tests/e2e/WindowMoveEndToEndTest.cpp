#include "GameSimProcess.h"

#include "platform/x11/X11WindowSystem.h"
#include "platform/x11/XSession.h"

#include "TempFolder.h"

#include <QPoint>

#include <gtest/gtest.h>

using namespace th;

namespace {

// The game window is placed by its outer frame: after a move to the screen's corner its title
// bar is on screen, whatever the window manager makes of plain moves.
TEST(GameWindowMove, TheFramesCornerLandsWhereAsked) {
    x11::XSession session;
    if (!session.connected()) {
        GTEST_SKIP() << "no X display";
    }
    X11WindowSystem windows{session};
    th::test::TempFolder folder;
    th::test::GameSimProcess game("Zegel", "Emerald", folder.path());
    const QString title = QStringLiteral("Puzzle Pirates - Zegel on the Emerald ocean");
    const WindowId window = game.waitForWindow(windows, title);
    ASSERT_NE(window, 0u);

    for (const QPoint corner : {QPoint(0, 0), QPoint(120, 40)}) {
        SCOPED_TRACE(corner.x());
        windows.move(window, corner.x(), corner.y());
        const bool landed = th::test::waitUntil(5000, [&] {
            const auto r = windows.rect(window);
            return r && r->left == corner.x() && r->top == corner.y();
        });
        const auto r = windows.rect(window);
        ASSERT_TRUE(r);
        EXPECT_TRUE(landed) << "frame at " << r->left << "," << r->top;
    }
}

} // namespace
