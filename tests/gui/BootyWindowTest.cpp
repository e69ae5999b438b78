#include "MainWindowFixture.h"

#include "app/MainWindows.h"
#include "bridge/GameTyper.h"
#include "windows/BootyManagerWindow.h"
#include "windows/PictureButton.h"

#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QTest>

using namespace th;

namespace {

// The main window as the program makes it, with its side windows wired; every desktop port is a
// fake.
class BootyWindowTest : public test::MainWindowFixture {
protected:
    BootyWindowTest() {
        window.reset();
        main = std::make_unique<MainWindows>(
            ctx, MainWindowPorts{*table, patterns, typer, gameInput, windows, shell}, gameTyper,
            MainWindowPlaces{QStringLiteral("https://wiki.test"), QStringLiteral("2.4"), true});
        main->create();
        main->window()->show();
    }
    ~BootyWindowTest() override {
        main->window()->close(); // and its side windows
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QList<BootyManagerWindow*> bootyWindows() const {
        QList<BootyManagerWindow*> found;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* booty = qobject_cast<BootyManagerWindow*>(w); booty && booty->isVisible()) {
                found << booty;
            }
        }
        return found;
    }
    void clickBooty() {
        auto* button = main->window()->findChild<PictureButton*>(QStringLiteral("BootyButton"));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    GameTyper gameTyper{gameInput, ctx.options, ctx.chatQueue};
    std::unique_ptr<MainWindows> main;
};

TEST_F(BootyWindowTest, TheBootyButtonOpensTheManagerOnce) {
    clickBooty();
    clickBooty();
    ASSERT_EQ(bootyWindows().size(), 1);
    BootyManagerWindow* booty = bootyWindows().first();
    EXPECT_EQ(booty->windowTitle(), "TH Booty Manager");
    EXPECT_TRUE(booty->windowFlags() & Qt::WindowStaysOnTopHint);
    // It opens at its start size where it covers no part of the main window.
    EXPECT_EQ(booty->size(), QSize(215, 643));
    EXPECT_FALSE(booty->frameGeometry().intersects(main->window()->frameGeometry()));

    // Closed after a move, it opens again where it was.
    booty->setGeometry(120, 60, 240, 600);
    booty->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bootyWindows().isEmpty());
    clickBooty();
    ASSERT_EQ(bootyWindows().size(), 1);
    EXPECT_EQ(bootyWindows().first()->geometry(), QRect(120, 60, 240, 600));
}

TEST_F(BootyWindowTest, ARowAddedByAnEventAppearsInTheGrid) {
    clickBooty();
    ASSERT_EQ(bootyWindows().size(), 1);
    auto* grid = bootyWindows().first()->findChild<QTableView*>(QStringLiteral("grid"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "");

    QFile chat(folder.file("chat/Zegel_emerald_chat.log"));
    ASSERT_TRUE(chat.open(QIODevice::Append));
    chat.write("[19:00:06] Ann found some limes!\r\n");
    chat.close();
    main->window()->tick();

    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "Ann");
    EXPECT_EQ(grid->model()->index(0, 2).data().toString(), "1");
    EXPECT_EQ(bootyWindows().first()->findChild<QLabel*>(QStringLiteral("pirateCount"))->text(),
              "Count : 1 Pirates");
}

} // namespace
