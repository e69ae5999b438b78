#include "SideWindowsFixture.h"

#include <QRect>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace th;
using namespace th::test;

namespace {

using WindowLayout = SideWindowButtons;

// The controls the Tab key reaches in `window`, in the order it reaches them.
std::vector<QWidget*> tabChain(QWidget& window) {
    std::vector<QWidget*> chain;
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&window) && w->isEnabled() &&
            w->window() == &window && !w->inherits("QTabBar")) {
            chain.push_back(w);
        }
    }
    return chain;
}

QRect placeIn(QWidget& window, const QWidget& w) {
    return QRect(w.mapTo(&window, QPoint(0, 0)), w.size());
}

std::vector<std::string> names(const std::vector<QWidget*>& chain) {
    std::vector<std::string> out;
    for (const QWidget* w : chain) {
        out.push_back(w->objectName().toStdString());
    }
    return out;
}

} // namespace

// Tab reads a window as its user does: along a line, down a column, or up to the top of the
// column to the right; it never jumps back to a line above on the left.
TEST_F(WindowLayout, TabNeverGoesBackToALineAboveOnTheLeft) {
    std::vector<QWidget*> windows = openEverySideWindow();
    windows.push_back(main->window());
    for (QWidget* window : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        const std::vector<QWidget*> chain = tabChain(*window);
        for (size_t i = 1; i < chain.size(); ++i) {
            const QRect from = placeIn(*window, *chain[i - 1]);
            const QRect to = placeIn(*window, *chain[i]);
            EXPECT_FALSE(to.bottom() < from.top() && to.left() <= from.left())
                << chain[i - 1]->objectName().toStdString() << " -> "
                << chain[i]->objectName().toStdString();
        }
    }
}

// Two windows of columns, whole: each number box follows the switch on its line, and the booty
// manager's two columns are read one after the other.
TEST_F(WindowLayout, TabTakesTheOptionsAndTheBootyManagerInReadingOrder) {
    main->window()->openSideWindow(SideWindow::Options);
    QWidget* options = main->window()->sideWindow(SideWindow::Options);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(names(tabChain(*options)),
              (std::vector<std::string>{"Tabs", "DockPillage", "DockChatLog", "DockDamage",
                                        "EasterEggs", "AutoChatClears", "AutoResponses", "OpenGame",
                                        "LoadPirate", "LoadCrew", "BlackListExpiry",
                                        "BlackListDays", "PermBlackList", "BlackListOffences",
                                        "HelpButton", "DefaultsButton", "CloseButton"}));

    main->window()->openSideWindow(SideWindow::Booty);
    QWidget* booty = main->window()->sideWindow(SideWindow::Booty);
    ASSERT_NE(booty, nullptr);
    EXPECT_EQ(names(tabChain(*booty)),
              (std::vector<std::string>{"reset", "myPay", "chestTotal", "fruitValue", "goldValue",
                                        "greedyValue", "kbValue", "addKrakenBlood", "everyone",
                                        "lastWin", "grid", "nameBox", "addPirate", "pay", "restore",
                                        "report", "close"}));
}
