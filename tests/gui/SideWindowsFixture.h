/*
 * Brings up the program's main window over fakes and gives the tests short ways to press its
 * buttons, run Edit and open the side windows. The oceans and the web data are put in place before
 * the main window is made, which is why it sits in an optional filled in the constructor body. On
 * the way out the side windows close first, the main window last, and the deferred deletes are
 * sent so that no closed window is left for the next test to count.
 */
#pragma once

#include "FakeWeb.h"
#include "MainWindowFixture.h"

#include "app/MainWindows.h"
#include "monitor/ConversationEvents.h"
#include "windows/ScrollListBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace th::test {

// The program's main window as the loader makes it, with the side windows the program registers;
// every desktop port is a fake.
class SideWindowButtons : public ZegelFixture {
protected:
    SideWindowButtons() {
        ctx.reference.oceans = {"Emerald", "Meridian"};
        session.readWeb(web);
        main.emplace(MainWindowPorts{session, windows, shell},
                     MainWindowPlaces{{}, QStringLiteral("2.4")});
        main->create();
        main->show();
    }
    ~SideWindowButtons() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != main->window()) {
                w->close();
            }
        }
        main->window()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QAbstractButton* button(const char* name) const {
        return main->window()->findChild<QAbstractButton*>(QLatin1String(name));
    }
    int shown(const QString& objectName) const {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // Hidden windows do not count, so one that is closed but not yet deleted does no harm.
            n += w->isVisible() && w->objectName() == objectName ? 1 : 0;
        }
        return n;
    }
    // Adds the entry to the vessel list, renders so that the list box has a row for it, selects
    // that row and triggers the menu's last action. Edit must therefore stay last in the menu.
    void runEdit(const QString& entry) {
        ctx.lists.vesselList << entry;
        main->window()->render();
        auto* list = main->window()->findChild<ScrollListBox*>(QStringLiteral("ListBox100"));
        list->setCurrentRow(int(ctx.lists.vesselList.indexOf(entry)));
        QMenu* menu = main->window()->prepareContextMenu(ListBox::Main);
        menu->actions().last()->trigger(); // "Edit"
    }

    // Opens each side window the main window has a button for, and gives them in that order.
    std::vector<QWidget*> openEverySideWindow() {
        std::vector<QWidget*> windows;
        for (SideWindow which : {SideWindow::ChatLog, SideWindow::Crew, SideWindow::Pirates,
                                 SideWindow::Hearty, SideWindow::Damage, SideWindow::Planner,
                                 SideWindow::Booty, SideWindow::Options, SideWindow::Trainer}) {
            main->window()->openSideWindow(which);
            QWidget* window = main->window()->sideWindow(which);
            EXPECT_NE(window, nullptr) << int(which);
            if (window) {
                windows.push_back(window);
            }
        }
        return windows;
    }

    FakeWeb web;
    ConversationEvents& talk = session.talk();
    std::optional<MainWindows> main;
};

} // namespace th::test
