#include "monitor/PatternTable.h"

#include "core/TextFile.h"

#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

using namespace th;

namespace {

// Every line of every text fixture, as a chat line body (the stamp cut when it has one), and each
// in upper case, in lower case, and with letters beyond Latin-1 that fold into it (the Kelvin
// sign for "k") or do not ("e" as "ē").
QStringList fixtureBodies() {
    QStringList bodies;
    QDirIterator files(QStringLiteral(TALLYHAND_TEST_DATA), {QStringLiteral("*.txt")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        for (const QString& line : textfile::readLines(files.next()).value_or(QStringList())) {
            const QString body = line.startsWith(QLatin1Char('[')) ? line.mid(11) : line;
            QString wide = body;
            wide.replace(QLatin1Char('k'), QChar(0x212A)).replace(QLatin1Char('e'), QChar(0x113));
            bodies << body << body.toUpper() << body.toLower() << wide;
        }
    }
    return bodies;
}

// Sifted (and remembered) and plain, every answer the same, for every slot and the scan of an
// unhandled line.
void expectSameAnswers(const PatternTable& table, const QStringList& bodies, const QString& file) {
    int differences = 0;
    for (const QString& body : bodies) {
        ChatLine line;
        line.body = body;
        line.candidates = table.candidates(body);
        // Asked twice: the second answer is the one the line remembers.
        for (int ask = 0; ask < 2 * (PatternTable::slotCount + 2) && differences < 10; ++ask) {
            const int slot = ask % (PatternTable::slotCount + 2);
            if (table.matches(line, slot) != table.matches(body, slot)) {
                ADD_FAILURE() << file.toStdString() << " slot " << slot << " sifted "
                              << table.matches(line, slot) << ": " << body.toStdString();
                ++differences;
            }
        }
        for (const int last : {499, 30, 1}) {
            EXPECT_EQ(table.firstMatch(line, last), table.firstMatch(body, last))
                << file.toStdString() << ": " << body.toStdString();
        }
    }
}

} // namespace

TEST(PatternPrefilter, EveryShippedLanguageAnswersAsThePlainMatcherOverTheFixtureLines) {
    const QStringList bodies = fixtureBodies();
    ASSERT_GT(bodies.size(), 1000);
    QDirIterator languages(QStringLiteral(TALLYHAND_SHARE_DIR "/Languages"),
                           {QStringLiteral("*.txt")}, QDir::Files);
    int tables = 0;
    while (languages.hasNext()) {
        const QString file = languages.next();
        PatternTable table;
        ASSERT_TRUE(table.load(file, "Bob", "Emerald"));
        QStringList withOwnSentences = bodies;
        for (int slot = 1; slot <= PatternTable::slotCount; ++slot) {
            // The pattern's own text, wildcards filled in, matches it.
            QString sentence = table.pattern(slot);
            withOwnSentences << sentence.replace(QLatin1Char('*'), QStringLiteral("Zed Kim"));
        }
        expectSameAnswers(table, withOwnSentences, file);
        ++tables;
    }
    EXPECT_GE(tables, 1);
}

// Patterns the shipped files do not have: short runs, sets and "?" inside them, letters beyond
// Latin-1, a malformed one, an empty slot before the last.
TEST(PatternPrefilter, OddPatternsAnswerAsThePlainMatcher) {
    PatternTable table;
    table.loadLines({"title", "window", "******Puzzle Pirates******", "001 *", "002 ab*",
                     "003 *[Kk]ey to*", "004 *sh?p sunk*", "005 *K\u00e9vin*", "006 *\u212Aelvin*",
                     "007 Bad [a-z", "008 ??", "009 *\u0113vening*", "", "011 never reached"},
                    "Bob", "Emerald");
    const QStringList bodies{"",
                             "ab",
                             "abc",
                             "the KEY TO the chest",
                             "the ship sunk",
                             "the shop sunk fast",
                             "K\u00c9VIN was here",
                             "\u212A\u00e9vin",
                             "kelvin",
                             "KELVIN",
                             "\u212Aelvin",
                             "good \u0112VENING",
                             "good evening",
                             "Bad [a-z",
                             "never reached",
                             "xy"};
    expectSameAnswers(table, bodies, QStringLiteral("odd patterns"));
    expectSameAnswers(table, fixtureBodies(), QStringLiteral("odd patterns"));
}
