#include "RecordingShell.h"
#include "TempFolder.h"

#include "windows/HelpWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace th {
namespace {

QByteArray page(const char* title, const char* body) {
    return QByteArray("<html><head><title>") + title + "</title></head><body>" + body +
           "</body></html>";
}

// A program folder with two help pages; the first links to the second in each way the pages do.
class HelpWindowTest : public ::testing::Test {
protected:
    HelpWindowTest() {
        folder.write("HelpProject/BeforeStart.html",
                     page("Before you start",
                          "<a href=\"Options.html\">options</a> "
                          "<a href=\"C:\\Program Files\\HelpProject\\Options.html\">old</a> "
                          "<a href=\"javascript:alert(1)\">script</a> "
                          "<a href=\"https://example.org/guide\">guide</a>"));
        folder.write("HelpProject/Options.html", page("Options", "<p>Every option.</p>"));
        elsewhere.write("secret.html", page("Outside", ""));
    }

    QString file(const char* relative) const { return folder.file(relative); }
    QTextBrowser* viewer(HelpWindow& window) const {
        return window.findChild<QTextBrowser*>(QStringLiteral("Viewer"));
    }
    // The viewer reports a click on a link with its address as written in the page.
    void click(HelpWindow& window, const char* href) const {
        emit viewer(window)->anchorClicked(QUrl(QString::fromLatin1(href)));
    }

    test::TempFolder folder;
    test::TempFolder elsewhere; // outside the program folder
    test::RecordingShell shell;
};

TEST_F(HelpWindowTest, OpensOnTheFirstPageAndFollowsLinksBackAndForth) {
    HelpDesk desk(folder.path(), shell);
    HelpWindow* window = desk.open();
    EXPECT_EQ(window->windowTitle(), "Tallyhand Help");
    EXPECT_EQ(window->page(), QUrl::fromLocalFile(file("HelpProject/BeforeStart.html")));
    auto* pages = window->findChild<QComboBox*>(QStringLiteral("Pages"));
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->currentText(), "Before you start");

    click(*window, "Options.html");
    EXPECT_EQ(window->page(), QUrl::fromLocalFile(file("HelpProject/Options.html")));
    EXPECT_TRUE(viewer(*window)->toPlainText().contains("Every option."));
    EXPECT_EQ(pages->currentText(), "Options");

    auto* back = window->findChild<QAbstractButton*>(QStringLiteral("Back"));
    auto* forward = window->findChild<QAbstractButton*>(QStringLiteral("Forward"));
    ASSERT_TRUE(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(window->page(), QUrl::fromLocalFile(file("HelpProject/BeforeStart.html")));
    ASSERT_TRUE(forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_EQ(window->page(), QUrl::fromLocalFile(file("HelpProject/Options.html")));

    // The page list shows any page.
    pages->setCurrentIndex(0);
    emit pages->activated(0);
    EXPECT_EQ(window->page(), QUrl::fromLocalFile(file("HelpProject/BeforeStart.html")));

    // A link written for the pages' old home opens the page of this program folder.
    click(*window, "C:\\Program Files\\HelpProject\\Options.html");
    EXPECT_EQ(window->page(), QUrl::fromLocalFile(file("HelpProject/Options.html")));
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(HelpWindowTest, WebLinksGoToTheDesktopAndUnsafeLinksNowhere) {
    HelpDesk desk(folder.path(), shell);
    HelpWindow* window = desk.open();
    const QUrl first = window->page();

    click(*window, "https://example.org/guide");
    EXPECT_EQ(shell.opened, QStringList({"https://example.org/guide"}));
    EXPECT_EQ(window->page(), first);

    const QString outside = QUrl::fromLocalFile(elsewhere.file("secret.html")).toString();
    for (const QByteArray& href :
         {QByteArray("javascript:alert(1)"), QByteArray("file:///etc/passwd"), outside.toLatin1(),
          QByteArray("../../secret.html")}) {
        click(*window, href.constData());
        EXPECT_EQ(window->page(), first) << href.constData();
    }
    EXPECT_EQ(shell.opened.size(), 1);
}

TEST_F(HelpWindowTest, OneWindowTakesEveryRequestAndAMissingPageIsNamed) {
    HelpDesk desk(folder.path(), shell);
    HelpWindow* window = desk.open();
    click(*window, "Options.html");
    // The main window's help button while the window is open changes nothing.
    EXPECT_EQ(desk.open(), window);
    EXPECT_EQ(window->page(), QUrl::fromLocalFile(file("HelpProject/Options.html")));
    // The options window's help loads its page into the open window.
    click(*window, "BeforeStart.html");
    EXPECT_EQ(desk.openOn(file("HelpProject/Options.html")), window);
    EXPECT_EQ(window->page(), QUrl::fromLocalFile(file("HelpProject/Options.html")));

    desk.openOn(file("HelpProject/SetUp.html"));
    EXPECT_EQ(viewer(*window)->toPlainText(),
              "Can't locate file: " + file("HelpProject/SetUp.html"));

    // Closed, the next request makes a new window.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(desk.window(), nullptr);
    EXPECT_NE(desk.open(), nullptr);
}

} // namespace
} // namespace th
