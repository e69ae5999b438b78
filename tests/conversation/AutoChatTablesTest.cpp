/*
 * Two tables of ready-made chat messages, one keyed by the letters A to T and one of four freely
 * named main rows, are loaded from text files, edited, saved and read back here. Buttons and chat
 * commands put a row's message on a ChatQueue in its delayed form. Because each file line is split
 * at its first "=", a main key may not contain one, and several tests guard that rule when a row
 * is set or an editor cell is committed.
 */
#include "crew/AutoChatTables.h"
#include "core/ChatQueue.h"
#include "core/Clock.h"
#include "core/FileWriter.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

using namespace th;

namespace {

class AutoChatTablesTest : public ::testing::Test {
protected:
    AutoChatTablesTest() {
        // The letter file leaves most letters out and has a Z line that belongs to no button. In
        // the second file, one row has lost its key and two have no message.
        folder.write("ChatBtns.txt", "A=\r\nC=Ahoy=mates\r\nK=All hands to the pumps\r\nZ=no such "
                                     "button\r\n");
        folder.write("ChatBtns2.txt", "Gunners=/crew Man the guns!\r\n=Bilge!\r\n3=\r\n4=\r\n");
        tables.load(folder.path());
    }

    test::TempFolder folder;
    AutoChatTables tables;
    ChatQueue queue;
};

} // namespace

TEST_F(AutoChatTablesTest, LoadsKeysAndMessagesSplitAtTheFirstEquals) {
    // Letters are indexed from A, so C is 2. Only the first "=" separates, and the later one stays
    // in the message.
    EXPECT_EQ(tables.letters()[2].message, "Ahoy=mates");
    EXPECT_EQ(tables.letterHint(2), "C : Ahoy=mates");
    EXPECT_EQ(tables.letterHint(0), "");
    EXPECT_EQ(tables.mains()[0], AutoChatTables::Row({"Gunners", "/crew Man the guns!"}));
    EXPECT_EQ(tables.mainHint(0), "Gunners : /crew Man the guns!");
    // An emptied key gets its digit back.
    EXPECT_EQ(tables.mains()[1], AutoChatTables::Row({"2", "Bilge!"}));
    EXPECT_EQ(tables.mainHint(3), "");

    EXPECT_TRUE(tables.sayMain(0, queue));
    // Buttons use the delayed form: on an empty queue the message waits in slot 2.
    EXPECT_EQ(queue.slot(2), "/crew Man the guns!");
    // A row without a message has nothing to say, and the false result tells the caller so.
    EXPECT_FALSE(tables.sayMain(3, queue));
    EXPECT_FALSE(tables.sayLetter(0, queue));
}

TEST_F(AutoChatTablesTest, SavesWholeFilesAndCutsLongMessages) {
    // Index 10 is K, whose message is emptied, and index 19 is T, the last letter, whose 300
    // characters are cut to 230.
    tables.setLetterMessage(10, {});
    tables.setLetterMessage(19, QString(300, 'x'));
    tables.setMainRow(2, "Ready", "Ready about!");
    SystemClock clock;
    FileWriter files{clock};
    tables.save(files, folder.path());
    // The files are handed to the writer, so they must be on disk before they are read back.
    files.waitUntilWritten();

    QByteArray letters;
    // All twenty letters are written, those without a message too, and the Z line is gone.
    for (char key = 'A'; key <= 'T'; ++key) {
        letters += QByteArray(1, key) + '=';
        letters += key == 'C' ? "Ahoy=mates" : key == 'T' ? QByteArray(230, 'x') : "";
        letters += "\r\n";
    }
    EXPECT_EQ(folder.read("ChatBtns.txt"), letters);
    EXPECT_EQ(folder.read("ChatBtns2.txt"),
              "Gunners=/crew Man the guns!\r\n2=Bilge!\r\nReady=Ready about!\r\n4=\r\n");
    EXPECT_EQ(tables.letterHint(10), "");

    AutoChatTables reread;
    reread.load(folder.path());
    EXPECT_EQ(reread.letters(), tables.letters());
    EXPECT_EQ(reread.mains(), tables.mains());
}

// A main key holding "=" would come back from the file as another key and message ("a=b" and
// "hello" read back as "a" and "b=hello"): it is refused, as a key another row holds is.
TEST_F(AutoChatTablesTest, AMainKeyTheFileCouldNotKeepIsRefused) {
    // False refers to the key alone: the row keeps its key "3" but still takes the new message.
    EXPECT_FALSE(tables.setMainRow(2, "a=b", "hello"));
    EXPECT_EQ(tables.mains()[2], AutoChatTables::Row({"3", "hello"}));
    // Row 0 already holds "Gunners", so row 3 keeps its key "4".
    EXPECT_FALSE(tables.setMainRow(3, "Gunners", "Fire!"));
    EXPECT_EQ(tables.mains()[3].key, "4");
    EXPECT_TRUE(tables.setMainRow(3, "Ready", "Fire!"));

    SystemClock clock;
    FileWriter files{clock};
    tables.save(files, folder.path());
    files.waitUntilWritten();
    AutoChatTables reread;
    reread.load(folder.path());
    EXPECT_EQ(reread.mains(), tables.mains());

    // An empty key is accepted, while "=" is refused even when no other row exists.
    EXPECT_TRUE(AutoChatTables::keyAccepted("", {"1", "2", "3"}));
    EXPECT_FALSE(AutoChatTables::keyAccepted("=", {}));
}

// An editor cell commits its text cut to the limit; a main key cell refuses a key the files
// could not keep or another row holds, judged on the cut key.
TEST(AutoChatEditing, CommittedCellsAreCutAndMainKeysStayUnique) {
    const QString limit(AutoChatTables::messageLimit, QLatin1Char('p'));
    const QString pasted = limit + QStringLiteral("=more");
    EXPECT_EQ(AutoChatTables::committedCell(pasted, std::nullopt), limit);
    // The cut comes before the check: the "=" lies just past the limit, so the key that remains is
    // acceptable.
    EXPECT_EQ(AutoChatTables::committedCell(pasted, QStringList{"1", "2", "3"}), limit);
    // nullopt marks a message cell, where "=" is allowed. A list, even an empty one, marks a main
    // key cell and holds the other rows' keys.
    EXPECT_EQ(AutoChatTables::committedCell("a=b", std::nullopt), "a=b");
    EXPECT_EQ(AutoChatTables::committedCell("a=b", QStringList{}), std::nullopt);
    EXPECT_EQ(AutoChatTables::committedCell("2", QStringList{"1", "2", "3"}), std::nullopt);
    EXPECT_EQ(AutoChatTables::committedCell("", QStringList{"1", "2", "3"}), "");
    // A key of exactly the limit is not cut, so it is refused as a duplicate.
    EXPECT_EQ(AutoChatTables::committedCell(limit, QStringList{limit}), std::nullopt);

    // The arguments are the present length and the number of characters to add. Filling the cell
    // exactly to the limit is allowed, and one more is not.
    EXPECT_TRUE(AutoChatTables::takesTyping(AutoChatTables::messageLimit - 1, 1));
    EXPECT_FALSE(AutoChatTables::takesTyping(AutoChatTables::messageLimit, 1));
    EXPECT_FALSE(AutoChatTables::takesTyping(AutoChatTables::messageLimit - 1, 2));
}

TEST(AutoChatMainRows, AppendedRowsTakeTheLowestFreeNumber) {
    using Rows = QList<AutoChatTables::Row>;
    // The number does not follow the row's position: the second row gets "1", because no row holds
    // it yet.
    EXPECT_EQ(AutoChatTables::keepFourMainRows({{"Gunners", "x"}}),
              Rows({{"Gunners", "x"}, {"1", {}}, {"2", {}}, {"3", {}}}));
    // With 1 and 3 taken, the two added rows get 2 and then 4.
    EXPECT_EQ(AutoChatTables::keepFourMainRows({{"1", "a"}, {"3", "b"}}),
              Rows({{"1", "a"}, {"3", "b"}, {"2", {}}, {"4", {}}}));
}

// A letter button needs its letter twice, in either case, and a main button needs '/ and its row
// number. The queued text gets a "~" in front, which planMessage later turns into three
// Backspaces, as many as these commands have characters.
TEST_F(AutoChatTablesTest, ChatCommandsFireTheirButtonsWithTheHotkeyPrefix) {
    const struct {
        const char* command;
        const char* queued; // nullptr: nothing
    } cases[] = {
        {"/cc", "~Ahoy=mates"},
        {"/KK", "~All hands to the pumps"},
        {"'/1", "~/crew Man the guns!"},
        {"'/2", "~Bilge!"},
        {"'/3", nullptr}, // no message
        {"/aa", nullptr}, // no message
        {"/uu", nullptr}, // past T
        {"/ck", nullptr},
        {"'/5", nullptr},
        {"/c", nullptr},
    };
    for (const auto& c : cases) {
        // A fresh queue for each case keeps an earlier message from filling slot 2, where a
        // delayed message waits on an empty queue.
        ChatQueue q;
        EXPECT_EQ(tables.runCommand(QLatin1String(c.command), q), c.queued != nullptr) << c.command;
        EXPECT_EQ(q.slot(2), c.queued ? QLatin1String(c.queued) : QLatin1String()) << c.command;
    }
}
