/*
 * Works the AutoChat buttons and the message editor with simulated mouse clicks and keys. Both
 * widgets use one set of tables, loaded from two list files in a temporary folder. A button puts
 * its message into the chat queue; Save in the panel writes the edited tables to the files and,
 * through the tablesChanged signal, makes the buttons show the new state. The tests look widgets
 * up by object name, so those names are part of what they rely on.
 */
#include "TempFolder.h"

#include "core/ChatQueue.h"
#include "core/Clock.h"
#include "core/FileWriter.h"
#include "crew/AutoChatTables.h"
#include "windows/AutoChatButtons.h"
#include "windows/AutoChatPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace th;

namespace {

// The AutoChat buttons and their message panel over the tables of a temporary list folder.
class AutoChat : public ::testing::Test {
protected:
    AutoChat() {
        // The message for C contains a "=" itself, so just the first one on a line may split key
        // from message.
        folder.write("ChatBtns.txt", "A=\r\nB=\r\nC=Ahoy=mates\r\nD=\r\nE=\r\nF=\r\nG=\r\nH=\r\n"
                                     "I=\r\nJ=\r\nK=Welcome aboard\r\nL=\r\nM=\r\nN=\r\nO=\r\n"
                                     "P=\r\nQ=\r\nR=\r\nS=\r\nT=\r\n");
        // The second line has no key on purpose: the buttons then show the row's number, 2, in its
        // place.
        folder.write("ChatBtns2.txt", "Gunners=/crew Man the guns!\r\n=Sails ho\r\n3=\r\n4=\r\n");
        tables.load(folder.path());
        host.resize(400, 600);
        // The host widget is the parent and deletes both the buttons and the panel; the fixture's
        // pointers to them own nothing.
        buttons = new AutoChatButtons(tables, queue, QStringLiteral(TALLYHAND_SHARE_DIR "/Images"),
                                      &host);
        panel = new AutoChatPanel(tables, files, &host);
        // The buttons follow an edit through this signal alone; without the connection they would
        // go on showing the old messages after Save.
        QObject::connect(panel, &AutoChatPanel::tablesChanged, buttons, &AutoChatButtons::refresh);
        // A child of a hidden window never counts as visible, so the visibility checks need the
        // host shown.
        host.show();
    }

    // Gives null when no child has that name or when it is of another type.
    template <typename T> T* find(const QString& name) const { return host.findChild<T*>(name); }

    // Opens the cell's editor, as a click on the cell does (moving to a cell opens it already).
    QLineEdit* editCell(const char* editorName, int row, int column) {
        auto* table = find<QTableWidget>(QLatin1String(editorName));
        table->setCurrentCell(row, column);
        if (openEditor(*table) == nullptr) {
            table->editItem(table->item(row, column));
        }
        return openEditor(*table);
    }

    // Closed editors linger hidden until deleted.
    static QLineEdit* openEditor(const QTableWidget& table) {
        for (QLineEdit* editor : table.findChildren<QLineEdit*>()) {
            if (editor->isVisible()) {
                return editor;
            }
        }
        return nullptr;
    }

    // Types a cell's new text and commits it with Enter.
    void setCell(const char* editorName, int row, int column, const QString& text) {
        QLineEdit* editor = editCell(editorName, row, column);
        // ASSERT returns from this helper only. The test is marked as failed but goes on with its
        // next line.
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // Reads the table's item, not an open editor, so it sees just what has been committed.
    QString cell(const char* editorName, int row, int column) const {
        return find<QTableWidget>(QLatin1String(editorName))->item(row, column)->text();
    }

    // The host stands below the tables, the queue and the file writer, so its widgets are
    // destroyed before the objects they refer to.
    test::TempFolder folder;
    SystemClock clock;
    FileWriter files{clock};
    AutoChatTables tables;
    ChatQueue queue;
    QWidget host;
    AutoChatButtons* buttons = nullptr;
    AutoChatPanel* panel = nullptr;
};

TEST_F(AutoChat, ReleasingAButtonQueuesItsMessageInTheDelayedForm) {
    const struct {
        const char* button;
        const char* queued;
    } cases[] = {
        {"AutoChatC", "Ahoy=mates"},
        {"AutoChatK", "Welcome aboard"},
        {"AutoChatMain1", "/crew Man the guns!"},
        {"AutoChatMain2", "Sails ho"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Each case starts from an empty queue; otherwise the message of the case before could
        // satisfy the checks.
        queue.clear();
        int said = 0;
        // Kept so that it can be cut at the end of the round: the lambda refers to this round's
        // `said`, which is gone by the next.
        const auto connection =
            QObject::connect(buttons, &AutoChatButtons::buttonSaid, [&] { ++said; });
        auto* button = find<QAbstractButton>(QLatin1String(c.button));
        QTest::mousePress(button, Qt::LeftButton);
        EXPECT_TRUE(queue.slot(2).isEmpty()) << "said on the press already";
        QTest::mouseRelease(button, Qt::LeftButton);
        QObject::disconnect(connection);
        // Slot 1 stays empty and slot 2 holds the text: that is the delayed form of queueing.
        EXPECT_TRUE(queue.slot(1).isEmpty());
        EXPECT_EQ(queue.slot(2), c.queued);
        EXPECT_EQ(said, 1);
    }
}

TEST_F(AutoChat, ButtonsShowTheirMessagesAndHideWithoutOne) {
    // A hint is the key, " : " and the message. Main button 2 has an empty key, so its hint begins
    // with "2"; a button without a message has no hint at all.
    const struct {
        const char* button;
        bool shown;
        const char* hint;
    } cases[] = {
        {"AutoChatA", false, ""},
        {"AutoChatC", true, "C : Ahoy=mates"},
        {"AutoChatMain1", true, "Gunners : /crew Man the guns!"},
        {"AutoChatMain2", true, "2 : Sails ho"},
        {"AutoChatMain3", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto* button = find<QAbstractButton>(QLatin1String(c.button));
        EXPECT_EQ(button->isVisible(), c.shown);
        EXPECT_EQ(button->toolTip(), c.hint);
    }
    auto* gunners = find<QLabel>(QStringLiteral("AutoChatCaption1"));
    EXPECT_EQ(gunners->text(), "Gunners");
    EXPECT_EQ(gunners->toolTip(), "Gunners : /crew Man the guns!");
    EXPECT_TRUE(gunners->isEnabled());
    EXPECT_EQ(find<QLabel>(QStringLiteral("AutoChatCaption2"))->text(), "2");
    // A caption without a message is greyed out, while its button is hidden.
    EXPECT_FALSE(find<QLabel>(QStringLiteral("AutoChatCaption3"))->isEnabled());
}

TEST_F(AutoChat, TheSettingsButtonAsksForThePanel) {
    int asked = 0;
    QObject::connect(buttons, &AutoChatButtons::settingsPressed, [&] { ++asked; });
    QTest::mouseClick(find<QAbstractButton>(QStringLiteral("AutoChatSettings")), Qt::LeftButton);
    EXPECT_EQ(asked, 1);
}

TEST_F(AutoChat, TypingPastTheLimitIsRefusedAndTheFocusGoesToSave) {
    panel->open(folder.path());
    // A widget has the focus only in an active window, so the check on Save's focus depends on
    // this and on the wait below.
    QApplication::setActiveWindow(&host);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    const QString full(AutoChatTables::messageLimit, QLatin1Char('x'));
    for (const char* editorName : {"AutoChatMainEditor", "AutoChatLetterEditor"}) {
        SCOPED_TRACE(editorName);
        QLineEdit* editor = editCell(editorName, 3, 1);
        ASSERT_NE(editor, nullptr);
        // One short of the limit: "y" fills the text exactly and is accepted, then "z" is one too
        // many. The refused key moves the focus to Save, and the cell keeps the full text ending
        // in "y".
        editor->setText(full.chopped(1));
        QTest::keyClick(editor, Qt::Key_Y);
        EXPECT_EQ(editor->text().size(), AutoChatTables::messageLimit);
        QTest::keyClick(editor, Qt::Key_Z);
        EXPECT_TRUE(find<QPushButton>(QStringLiteral("AutoChatSave"))->hasFocus());
        EXPECT_EQ(cell(editorName, 3, 1), full.chopped(1) + QLatin1Char('y'));
    }
}

TEST_F(AutoChat, SaveCutsOverlongCellsKeepsKeysUniqueAndWritesBothFiles) {
    panel->open(folder.path());
    QApplication::setActiveWindow(&host);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    const QString pasted(AutoChatTables::messageLimit + 20, QLatin1Char('p'));
    // Rows count from 0 in the order of the letters, so row 10 is K and row 0 is A. Clearing K's
    // message must hide its button after Save.
    setCell("AutoChatLetterEditor", 10, 1, {});
    // Set as a whole, as a paste would be, not key by key: 20 characters over the limit, which
    // must be gone from the saved file.
    setCell("AutoChatLetterEditor", 0, 1, pasted);
    // Row 3 may not take the key row 1 holds.
    setCell("AutoChatMainEditor", 2, 0, QStringLiteral("Gunners"));
    // The refused key doesn't cost the row its message: it is saved under its old key as
    // "3=Fire!".
    setCell("AutoChatMainEditor", 2, 1, QStringLiteral("Fire!"));
    QTest::mouseClick(find<QPushButton>(QStringLiteral("AutoChatSave")), Qt::LeftButton);

    EXPECT_FALSE(panel->isVisible());
    // The files are written in the background, so reading them before this could still give the
    // old contents.
    files.waitUntilWritten();
    const QList<QByteArray> letters = folder.read("ChatBtns.txt").split('\n');
    // Splitting at \n leaves the \r at the end of each line, which is why the expected texts carry
    // it.
    EXPECT_EQ(letters[0], "A=" + QByteArray(AutoChatTables::messageLimit, 'p') + '\r');
    EXPECT_EQ(letters[10], "K=\r");
    // The row that had no key in the file is saved under its number, "2=Sails ho".
    EXPECT_EQ(folder.read("ChatBtns2.txt"),
              "Gunners=/crew Man the guns!\r\n2=Sails ho\r\n3=Fire!\r\n4=\r\n");
    EXPECT_FALSE(find<QAbstractButton>(QStringLiteral("AutoChatK"))->isVisible());
    EXPECT_TRUE(find<QAbstractButton>(QStringLiteral("AutoChatMain3"))->isVisible());
    EXPECT_EQ(find<QLabel>(QStringLiteral("AutoChatCaption2"))->text(), "2");
}

TEST_F(AutoChat, CancelReadsBothFilesBackIntoTheEditors) {
    panel->open(folder.path());
    QApplication::setActiveWindow(&host);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    // Both edits are committed with Enter, so they are in the cells already and Cancel has to
    // bring the old values back.
    setCell("AutoChatLetterEditor", 2, 1, QStringLiteral("changed"));
    setCell("AutoChatMainEditor", 0, 0, QStringLiteral("Other"));
    QTest::mouseClick(find<QPushButton>(QStringLiteral("AutoChatCancel")), Qt::LeftButton);

    EXPECT_FALSE(panel->isVisible());
    panel->open(folder.path());
    EXPECT_EQ(cell("AutoChatLetterEditor", 2, 1), "Ahoy=mates");
    EXPECT_EQ(cell("AutoChatMainEditor", 0, 0), "Gunners");
    // The first 16 characters end inside C's line: 4 for A, 4 for B and 8 of "C=Ahoy=mates". The
    // edit to C never reached the file.
    EXPECT_EQ(folder.read("ChatBtns.txt").left(16), "A=\r\nB=\r\nC=Ahoy=m");
}

} // namespace
