/*
 * Checks that the chat log path is read from the game's Java preferences under a home folder, and
 * that the install folder is kept in an ini file. The tests work in temporary folders and hand
 * malformed text straight to javaPreference(). A missing file, a broken document or an absent key
 * is expected to give an empty string.
 */
#include "platform/qt/QtPreferences.h"

#include "TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace th;

namespace {

QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(TALLYHAND_TEST_DATA "/platform/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(Preferences, ChatLogComesFromTheGamesJavaPreferences) {
    th::test::TempFolder home;
    home.write(".java/.userPrefs/rsrc/config/yohoho/client/prefs.xml", fixture("prefs.xml"));
    QtPreferences preferences(home.path(), home.file("tallyhand.ini"));
    EXPECT_EQ(preferences.gameChatLog(), "/home/zegel/logs/Zegel_emerald_chat.log");

    th::test::TempFolder empty;
    EXPECT_EQ(QtPreferences(empty.path(), empty.file("t.ini")).gameChatLog(), "");
}

TEST(Preferences, BrokenOrForeignDocumentsGiveNoChatLog) {
    const QByteArray good = fixture("prefs.xml");
    // The first case cuts the document before its volume entry, so the map is never closed. The
    // last shows that a key must match whole: "chat_logs" is not "chat_log".
    const struct {
        const char* what;
        QByteArray xml;
    } cases[] = {
        {"cut short", good.left(good.indexOf("<entry key=\"volume\""))},
        {"entry outside a map", "<root><entry key=\"chat_log\" value=\"/x\"/></root>"},
        {"not xml", "chat_log=/x"},
        {"other key only", "<map><entry key=\"chat_logs\" value=\"/x\"/></map>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(javaPreference(c.xml, "chat_log"), "");
    }
    // Entities are decoded, as Java writes them.
    EXPECT_EQ(javaPreference("<map><entry key=\"chat_log\" value=\"/a &amp; b/c.log\"/></map>",
                             "chat_log"),
              "/a & b/c.log");
}

TEST(Preferences, InstallFolderIsKeptBetweenRuns) {
    th::test::TempFolder folder;
    // Each statement uses its own short-lived object, so the value can reach the second one only
    // through the ini file.
    QtPreferences(folder.path(), folder.file("tallyhand.ini")).setInstallFolder("/opt/tallyhand");
    EXPECT_EQ(QtPreferences(folder.path(), folder.file("tallyhand.ini")).installFolder(),
              "/opt/tallyhand");
}
