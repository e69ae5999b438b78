/*
 * Real widgets are handed to the keeper, shown, moved and closed, and the tests look at where they
 * end up, what the settings file holds and which help pages were asked for. A run of the program
 * is one keeper, and a second keeper over the same file stands for the next run. Windows are held
 * in QPointer because they delete themselves when closed.
 */
#include "windows/SideWindowKeeper.h"

#include "TempFolder.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace th;
using th::test::TempFolder;

namespace {

// The keeper's work on real windows: remembered places across "runs" (keepers over one settings
// file), opening places, the screen, Escape, F1 and accessible names.
class SideWindowKeeperTest : public ::testing::Test {
protected:
    // Each call gives new places over the same settings file, which is how two keepers share what
    // was remembered. The help pages and the areas to avoid go through the fixture, so a test can
    // change the areas after its keeper is made.
    SideWindowKeeper::Ports ports() {
        return {WindowPlaces(folder.file("Tallyhand.ini")),
                [this](const QString& page) { helpPages << page; }, [this] { return clear; }};
    }
    // The widget has no parent and frees itself on closing, so a test has to close what it opens.
    // Its geometry is the place the window would choose without the keeper.
    QWidget* window(const QRect& place) {
        auto* w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setGeometry(place);
        return w;
    }
    QRect screen() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    TempFolder folder;
    QStringList helpPages;
    // Areas in which a newly placed window must not open, empty until a test fills it.
    QList<QRect> clear;
};

TEST_F(SideWindowKeeperTest, AWindowReopensWhereItWasClosedInAnEarlierRun) {
    {
        SideWindowKeeper keeper(ports());
        QWidget* booty = keeper.keep(window({300, 200, 200, 250}), {"BootyManager", {}});
        booty->show();
        // The move after show() plays the part of the user dragging and resizing the window. This
        // is the place to be remembered, not the one it was made with.
        booty->setGeometry(120, 110, 220, 260);
        booty->close();
    }
    EXPECT_EQ(WindowPlaces(folder.file("Tallyhand.ini")).place("BootyManager"),
              QRect(120, 110, 220, 260));
    SideWindowKeeper nextRun(ports());
    // The main window is where the remembered place is: the officer's own choice still wins.
    clear = {QRect(100, 100, 50, 50)};
    QPointer<QWidget> booty = nextRun.keep(window({0, 0, 200, 250}), {"BootyManager", {}});
    booty->show();
    // The remembered corner (120, 110) lies within the area to avoid, which runs from 100 to 149
    // both ways. A keeper that put avoiding first would have moved the window. The size comes back
    // too: 220 by 260, not 200 by 250.
    EXPECT_EQ(booty->geometry(), QRect(120, 110, 220, 260));
    booty->close();
}

TEST_F(SideWindowKeeperTest, ANewWindowOpensClearOfTheMainWindowAndTheGameChat) {
    SideWindowKeeper keeper(ports());
    const QRect main(0, 0, 220, 620);
    clear = {main};
    // A window that covers nothing stays where it placed itself.
    const QRect free(main.right() + 200, 350, 100, 100);
    QPointer<QWidget> help = keeper.keep(window(free), {"Help", {}});
    help->show();
    EXPECT_EQ(help->geometry(), free);
    // The wished place starts at x 80 while the main window covers x 0 to 219, so the two overlap
    // and the keeper has to move the new window.
    QPointer<QWidget> booty = keeper.keep(window({80, 40, 215, 300}), {"BootyManager", {}});
    booty->show();
    EXPECT_FALSE(booty->frameGeometry().intersects(main)) << booty->geometry().x();
    EXPECT_FALSE(booty->frameGeometry().intersects(help->frameGeometry()));
    // A second window avoids the first as well.
    QPointer<QWidget> planner = keeper.keep(window(booty->geometry()), {"VoyagePlanner", {}});
    planner->show();
    // The planner asked for exactly the place the booty window has, so it can only pass by being
    // moved.
    EXPECT_FALSE(planner->geometry().intersects(booty->geometry()));
    EXPECT_FALSE(planner->geometry().intersects(main));
    EXPECT_EQ(keeper.openWindows().size(), 3);
    for (QWidget* w : {booty.data(), planner.data(), help.data()}) {
        w->close();
    }
}

TEST_F(SideWindowKeeperTest, AWindowOffScreenOrRememberedOffScreenIsBroughtOnScreen) {
    // The place is written before the keeper exists, as if an earlier run had left it beyond the
    // right and bottom edges.
    WindowPlaces(folder.file("Tallyhand.ini"))
        .remember("Options", QRect(screen().right() + 500, screen().bottom() + 500, 300, 200));
    SideWindowKeeper keeper(ports());
    QPointer<QWidget> options = keeper.keep(window({0, 0, 300, 200}), {"Options", {}});
    options->show();
    EXPECT_TRUE(screen().contains(options->geometry())) << options->x() << ',' << options->y();
    options->close();
    // Larger than the screen (a small screen at a large scale): it shrinks to the screen.
    QPointer<QWidget> big =
        keeper.keep(window({-50, -50, screen().width() + 400, screen().height() + 400}), {});
    big->show();
    // The window asked for 400 more than the screen each way. To be contained it must have been
    // made smaller, as moving alone cannot do it.
    EXPECT_TRUE(screen().contains(big->geometry()));
    big->close();
}

TEST_F(SideWindowKeeperTest, EscapeClosesF1OpensTheHelpPageAndEveryControlHasAName) {
    SideWindowKeeper keeper(ports());
    QPointer<QWidget> details =
        keeper.keep(window({400, 100, 300, 200}), {"PirateDetails", "PirateDetails.html"});
    auto* label = new QLabel("Crew :", details);
    label->setGeometry(10, 10, 50, 20);
    auto* crew = new QLineEdit(details);
    crew->setGeometry(70, 10, 150, 20);
    auto* hinted = new QPushButton(details);
    hinted->setToolTip("Look the pirate up");
    hinted->setGeometry(10, 50, 20, 20);
    auto* close = new QPushButton("&Close", details);
    close->setGeometry(200, 150, 75, 21);
    details->show();
    details->activateWindow();
    // Key presses and focus need an active window, so the test stops here if the window does not
    // become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(details));

    // Three sources of a name are tried: the label to the left of a box, the tool tip of a button
    // without text, and a button's own text without its "&" mark.
    EXPECT_EQ(crew->accessibleName(), "Crew :");
    EXPECT_EQ(hinted->accessibleName(), "Look the pirate up");
    EXPECT_EQ(close->accessibleName(), "Close");

    crew->setFocus();
    // The keys go to the line edit and not to the window, so the keeper has to act on them from
    // inside a child too.
    QTest::keyClick(crew, Qt::Key_F1);
    EXPECT_EQ(helpPages, QStringList{"PirateDetails.html"});
    QTest::keyClick(crew, Qt::Key_Escape);
    // The event loop gets a turn for a close that may be queued, and then the deferred delete is
    // sent. Only after both can the QPointer be expected to be null.
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(details.isNull());
    EXPECT_TRUE(WindowPlaces(folder.file("Tallyhand.ini")).place("PirateDetails").has_value());
}

// A window a kept window opens (the booty manager's payment window) is kept too: its place is
// remembered under its own name and F1 opens its opener's page.
TEST_F(SideWindowKeeperTest, AWindowOpenedByAKeptWindowIsKeptToo) {
    SideWindowKeeper keeper(ports());
    QPointer<QWidget> booty =
        keeper.keep(window({700, 100, 215, 400}), {"BootyManager", "BootyManager.html"});
    booty->show();
    // This window is never passed to keep(). It is a window of its own through the Qt::Window
    // flag, and its parent is the link to the opener whose help page F1 has to show.
    QPointer<QWidget> payment = new QWidget(booty, Qt::Window);
    payment->setObjectName("PaymentWindow");
    payment->setGeometry(screen().right() + 100, 150, 200, 150); // off screen
    payment->show();
    EXPECT_TRUE(screen().contains(payment->geometry()));
    payment->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(payment));
    QTest::keyClick(payment, Qt::Key_F1);
    EXPECT_EQ(helpPages, QStringList{"BootyManager.html"});
    payment->close();
    EXPECT_TRUE(WindowPlaces(folder.file("Tallyhand.ini")).place("PaymentWindow").has_value());
    booty->close();
}

} // namespace
