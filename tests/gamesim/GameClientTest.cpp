#include "GameClient.h"

#include "core/TextFile.h"
#include "monitor/PatternTable.h"
#include "startup/ConfigReader.h"

#include "TempFolder.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace th;
using namespace th::gamesim;

namespace {

const QString languageFile = QStringLiteral(TALLYHAND_SHARE_DIR "/Languages/English.txt");

class Simulator : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(patterns.load(languageFile, "Zegel", "Emerald"));
        std::optional<GameSentences> sentences = GameSentences::load(languageFile);
        ASSERT_TRUE(sentences);
        client = std::make_unique<GameClient>(
            std::move(*sentences), "Zegel",
            GameLogs(folder.file("chat.log"), folder.file("client.log")), folder.file("typed"));
        QObject::connect(client.get(), &GameClient::whoAnswer,
                         [this](const QString& answer) { who = answer; });
    }

    // Chat log bodies (after the 11-character stamp).
    QStringList bodies() const {
        QStringList out;
        for (const QString& line :
             textfile::readLines(folder.file("chat.log")).value_or(QStringList())) {
            out << line.mid(11);
        }
        return out;
    }

    th::test::TempFolder folder;
    PatternTable patterns;
    std::unique_ptr<GameClient> client;
    QString who;
};

TEST_F(Simulator, ReactionsAreWordedAsTheMonitorRecognisesThem) {
    const struct {
        const char* typed;
        const char* body;
        int slot;
    } cases[] = {
        {"/plank Bob", "Bob has left the vessel.", 3},
        {"/pay Ann 120", "Ye have paid 120 pieces of eight to Ann.", 26},
        {"ahoy there", "Zegel says, \"ahoy there\"", 30},
        {"/crew all hands", "Zegel crew chats, \"all hands\"", 31},
        {"/tell Ann job me", "Ann is told by ye, \"job me\"", 35},
    };
    QStringList typed;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        client->typed(c.typed);
        typed << c.typed;
        ASSERT_EQ(bodies().last(), c.body);
        EXPECT_TRUE(patterns.matches(bodies().last(), c.slot));
    }
    EXPECT_EQ(textfile::readLines(folder.file("typed")), typed);
    EXPECT_EQ(patterns.gameWindowTitle(),
              GameSentences::load(languageFile)->windowTitle("Zegel", "Emerald"));
}

TEST_F(Simulator, LogsCarryTheGamesStampsAndLineEnds) {
    client->start();
    client->typed("/plank Bob");
    const QByteArray chat = folder.read("chat.log");
    EXPECT_TRUE(QRegularExpression(R"(^\[\d\d:\d\d:\d\d\] Bob has left the vessel\.\r\n$)")
                    .match(QString::fromLatin1(chat))
                    .hasMatch())
        << chat.toStdString();
    const QStringList lines =
        textfile::readLines(folder.file("client.log")).value_or(QStringList());
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines) {
        EXPECT_TRUE(QRegularExpression(R"(^\d{4}/\d\d/\d\d \d\d:\d\d:\d\d:\d{3} INFO .+$)")
                        .match(line)
                        .hasMatch())
            << line.toStdString();
    }
    // The vessel's name starts 24 characters after the phrase, as the client log watch reads it.
    const QString vessel = lines.last();
    EXPECT_EQ(vessel.mid(vessel.indexOf("Got vessel object") + 24, 11), "Cheap Mako ");
}

TEST_F(Simulator, WhoAnswersDeckByDeckFromTheScenario) {
    for (const char* step :
         {"@ship Mean Shad", "@board Bob", "@board Ann Gun deck", "@board Cid", "@leave Cid"}) {
        client->play({0, step});
    }
    EXPECT_EQ(bodies(), (QStringList{"Bob has come aboard.", "Ann has come aboard.",
                                     "Cid has come aboard.", "Cid has left the vessel."}));
    EXPECT_TRUE(patterns.matches(bodies()[0], 2));

    client->typed("/plank Bob");
    client->typed("/who");
    EXPECT_EQ(who, "Mean Shad: 2 pirates aboard\nTop deck: Zegel\nGun deck: Ann");
}

TEST_F(Simulator, DecksAreTheReferenceDatasShipDecks) {
    ReferenceData reference;
    ASSERT_FALSE(readReferenceData(QStringLiteral(TALLYHAND_SHARE_DIR "/Config.txt"), reference));
    EXPECT_TRUE(reference.shipDecks.contains(Vessel::firstDeck()));
}

TEST(Scenario, StepsAndTheirErrors) {
    th::test::TempFolder folder;
    folder.write("good.txt", "# opening\n\n1500 Bob says, \"ahoy\"\r\n0 @board Bob\n");
    const Scenario good = readScenario(folder.file("good.txt"));
    EXPECT_EQ(good.error, "");
    ASSERT_EQ(good.steps.size(), 2);
    EXPECT_EQ(good.steps[0].delayMs, 1500);
    EXPECT_EQ(good.steps[0].text, "Bob says, \"ahoy\"");
    EXPECT_EQ(good.steps[1].text, "@board Bob");

    folder.write("bad.txt", "100 fine\nsoon Bob has come aboard.\n");
    const Scenario bad = readScenario(folder.file("bad.txt"));
    EXPECT_EQ(bad.error, "line 2: expected a delay in milliseconds");
    EXPECT_TRUE(bad.steps.isEmpty());
    EXPECT_FALSE(readScenario(folder.file("missing.txt")).error.isEmpty());
}

} // namespace
