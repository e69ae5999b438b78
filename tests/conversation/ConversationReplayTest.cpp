// The conversation handlers as the replay tool drives them: the payment window's messages, the
// AutoChat buttons and commands, a yarn aborted.
#include "TempFolder.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace th;

namespace {

// Builds the line printed while a payment awaits confirmation. It is compared character for
// character, so the wording has to follow the program's output.
QString paying(const char* name) {
    return QStringLiteral("payment\tNow paying %1 3333 poe. Please confirm paymnent in Puzzle "
                          "Pirates or use the buttons below for other actions.")
        .arg(QLatin1String(name));
}

// A table row with all its values at zero. The name is padded with "~" to 20 characters, so "Ann"
// is followed by 17 of them, then come three two-digit fields and ten seven-digit ones.
QString clearedRow(const char* name) {
    return QStringLiteral("pillage\t") + QString(QLatin1String(name)).leftJustified(20, '~') +
           QStringLiteral("^00^00^00^") + QStringLiteral("0000000^").repeated(10);
}

// A program folder with the shipped reference data and patterns and two AutoChat buttons.
void prepareFolder(const test::TempFolder& folder) {
    for (const char* file : {"Config.txt", "Languages/English.txt"}) {
        QFile shipped(QStringLiteral(TALLYHAND_SHARE_DIR "/") + QLatin1String(file));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        folder.write(QLatin1String(file), shipped.readAll());
    }
    folder.write("Users/UniversalPirate_All/ChatBtns.txt", "A=\r\nC=Ahoy mates\r\n");
    folder.write("Users/UniversalPirate_All/ChatBtns2.txt", "Gunners=/crew Man the guns!\r\n");
}

} // namespace

TEST(ConversationReplay, PayoutAutoChatAndAYarnAborted) {
    test::TempFolder folder;
    prepareFolder(folder);

    QProcess process;
    process.start(QStringLiteral(TALLYHAND_REPLAY),
                  {"--folder", folder.path(), "--pirate", "me", "--ocean", "Emerald", "--date",
                   "2024-01-06", QStringLiteral(TALLYHAND_TEST_DATA "/conversation/payout.log")});
    process.waitForFinished(60000);
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QStringList events;
    for (const QString& line : QString::fromLatin1(process.readAllStandardOutput()).split('\n')) {
        for (const char* kind : {"typed\t", "payment\t", "prompt\t", "pillage\t"}) {
            if (line.startsWith(QLatin1String(kind))) {
                events << line;
            }
        }
    }
    EXPECT_EQ(events,
              QStringList({
                  "prompt\t\tPlease enter a valid amount higher than zero for the value of each "
                  "unit of Kraken Blood before paying.",
                  "payment\tTallyhand will now proceed to payout the shares as specified. You will "
                  "require at least 10000 poe to complete all transactions.",
                  "payment\tOne moment please...",
                  paying("Ann"),
                  "typed\t\\r/pay Ann 3333",
                  "payment\tSuccessful payment...",
                  paying("Bob"),
                  "typed\t\\r/pay Bob 3333",
                  // Smith's confirmation did not count; Skip, then Oops!
                  "payment\tAre you sure you wish to cancel payment to Bob?",
                  paying("Bob"),
                  "payment\tPayment failure!   Proceeding...",
                  paying("Smith"),
                  "typed\t\\r/pay Smith 3333",
                  "payment\tAll payments have been made. Would you like the paid shares cleared "
                  "from the table?",
                  "typed\tAhoy mates",
                  "typed\t/crew Man the guns!",
                  "typed\tAhoy mates",
                  "prompt\tYarnTell\tTelling a yarn...",
                  "typed\t\\rAye mate, if ye like...",
                  "typed\t\\rArrr, I will finish this one another time mates.",
                  clearedRow("Ann"),
                  clearedRow("Bob"),
                  clearedRow("Smith"),
              }));
}

namespace {

// The replay's exit status over `chat` in a prepared folder, and the lines it typed.
std::pair<int, QStringList> typedBy(test::TempFolder& folder, const QByteArray& chat) {
    folder.write("chat.log", chat);
    QProcess process;
    process.start(QStringLiteral(TALLYHAND_REPLAY),
                  {"--folder", folder.path(), "--pirate", "me", "--ocean", "Emerald",
                   folder.file("chat.log")});
    process.waitForFinished(60000);
    QStringList typed;
    for (const QString& line : QString::fromLatin1(process.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(QLatin1String("typed\t"))) {
            typed << line;
        }
    }
    return {process.exitCode(), typed};
}

} // namespace

// A queued message taken off the queue before its typing starts is never typed; a slot that
// holds nothing cannot be taken.
TEST(ConversationReplay, AnUnqueuedMessageIsNeverTyped) {
    test::TempFolder folder;
    prepareFolder(folder);
    const auto [status, typed] = typedBy(folder, "[19:00:00] Ahoy.\r\n#! autochat C\r\n"
                                                 "#! autochat Gunners\r\n#! unqueue 2\r\n"
                                                 "[19:00:05] Ahoy again.\r\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(typed, QStringList({"typed\t/crew Man the guns!"}));
    EXPECT_EQ(typedBy(folder, "[19:00:00] Ahoy.\r\n#! unqueue 2\r\n").first, 2);
}

// An option ticked in the replay goes through the options window's editor: switching auto
// jobbing off and on forgets whom it jobbed, so a later refusal of that pirate has nobody to tell.
TEST(ConversationReplay, AnOptionIsTickedAsTheOptionsWindowTicksIt) {
    test::TempFolder folder;
    prepareFolder(folder);
    const auto [status, typed] =
        typedBy(folder, "#! option Pillage 1 on\r\n"
                        "[19:00:03] Bob tells ye, \"can ye JOB ME?\"\r\n"
                        "#! option Pillage 1 off\r\n#! option Pillage 1 on\r\n"
                        "[19:00:04] Bob has Do Not Disturb on and cannot be offered a job.\r\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(typed, QStringList({"typed\t/job Bob"}));
}

TEST(ConversationReplay, HelpListsTheNewActions) {
    QProcess process;
    process.start(QStringLiteral(TALLYHAND_REPLAY), {"--help"});
    process.waitForFinished(60000);
    const QByteArray help = process.readAllStandardOutput();
    // These are fragments of the help text, so its layout and the rest of its wording may change
    // freely.
    for (const char* text : {"#! autochat KEY", "#! pay ITEMS FRUIT GOLD KB",
                             "#! paybutton left|middle|right", "payment MESSAGE"}) {
        EXPECT_TRUE(help.contains(text)) << text;
    }
}
