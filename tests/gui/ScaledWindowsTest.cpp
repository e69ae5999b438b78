#include "SideWindowsFixture.h"
#include "WidgetChecks.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

using namespace th;
using namespace th::test;

using ScaledWindows = SideWindowButtons;

// At 200 % on a screen of matching size, the main window and every side window lie on the screen
// and show each caption, button and check box text whole at the scaled font.
TEST_F(ScaledWindows, EveryWindowFitsAndShowsItsTextsWholeAt200Percent) {
    ASSERT_DOUBLE_EQ(main->window()->devicePixelRatioF(), 2.0);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(1600, 1000));
    test::expectTextsFit(*main->window());
    for (QWidget* window : openEverySideWindow()) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_TRUE(screen.contains(window->geometry()));
        test::expectTextsFit(*window);
        test::expectTitleFits(*window);
    }
}
