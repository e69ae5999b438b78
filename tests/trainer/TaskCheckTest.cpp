/*
 * Covers the one-line task checks of a course step: writing a check as text, reading it back, and
 * deciding whether a pirate's ratings, experience and rank meet a list of them. The tables hold
 * one situation per row, and the row's text is printed when it fails.
 */
#include "trainer/TaskCheck.h"

#include <gtest/gtest.h>

namespace th::course {
namespace {

using Kind = TaskCheck::Kind;

TEST(TaskCheck, LinesAreWrittenAndReadBack) {
    struct Case {
        TaskCheck check;
        const char* line;
    };
    // A level is written with two digits, 5 as "05". A rank line carries no puzzle or level, so
    // those stay empty and 0 after reading back.
    const Case cases[] = {
        {{Kind::Rating, "Sail", 5, {}}, "C-LD(SailSK=05)"},
        {{Kind::Experience, "Bilg", 11, {}}, "C-LD(BilgXP=11)"},
        {{Kind::Rank, {}, 0, "Officer"}, "C-LD(CRank=Officer)"},
        {{Kind::Rank, {}, 0, "Fleet Officer"}, "C-LD(CRank=Fleet Officer)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format(c.check), c.line);
        const std::optional<TaskCheck> back = parse(QString::fromLatin1(c.line));
        ASSERT_TRUE(back) << c.line;
        EXPECT_EQ(back->kind, c.check.kind) << c.line;
        EXPECT_EQ(back->puzzle, c.check.puzzle) << c.line;
        EXPECT_EQ(back->level, c.check.level) << c.line;
        EXPECT_EQ(back->rank, c.check.rank) << c.line;
    }
    // Each line after the empty one departs from a valid check in one place: a level of one digit,
    // an unknown kind, another prefix, a level that is no number.
    for (const char* junk :
         {"", "C-LD(SailSK=5)", "C-LD(SailQQ=05)", "X-LD(SailSK=05)", "C-LD(SailSK=ab)"}) {
        EXPECT_FALSE(parse(QString::fromLatin1(junk))) << junk;
    }
}

TEST(TaskCheck, ChecksAgainstTheOwnStatsAndRecord) {
    const QStringList standings{"Sail=Master", "Bilg=Able", "Gunn=Grand-Master"};
    const QStringList experience{"Sail=Broad", "Bilg=Novice"};
    struct Case {
        const char* what;
        QStringList lines;
        PirateStanding pirate;
        bool passes;
    };
    // Master meets rating 5 but not 6, and Broad meets experience 5. Missing data is not treated
    // alike: a puzzle absent from a filled standings list passes even at 09, while an empty list
    // fails at 02. An unknown rank passes even for Captain, but a known "Jobber" fails the lowest
    // rank asked here. With several lines all must pass, and with none the result is true.
    const Case cases[] = {
        {"rating reached", {"C-LD(SailSK=05)"}, {standings, experience, "Pirate"}, true},
        {"rating short", {"C-LD(SailSK=06)"}, {standings, experience, "Pirate"}, false},
        {"seven-letter rating word", {"C-LD(GunnSK=07)"}, {standings, {}, {}}, true},
        {"puzzle not listed", {"C-LD(PokeSK=09)"}, {standings, experience, {}}, true},
        {"no standings at all", {"C-LD(PokeSK=02)"}, {{}, experience, {}}, false},
        {"experience reached", {"C-LD(SailXP=05)"}, {standings, experience, {}}, true},
        {"experience short", {"C-LD(BilgXP=02)"}, {standings, experience, {}}, false},
        {"no experience at all", {"C-LD(BilgXP=01)"}, {standings, {}, {}}, false},
        {"rank above", {"C-LD(CRank=Officer)"}, {{}, {}, "Senior Officer"}, true},
        {"rank equal with a blank", {"C-LD(CRank=Fleet Officer)"}, {{}, {}, "Fleet Officer"}, true},
        {"rank below", {"C-LD(CRank=Officer)"}, {{}, {}, "Pirate"}, false},
        {"jobber has no rank", {"C-LD(CRank=Cabin Person)"}, {{}, {}, "Jobber"}, false},
        {"no own record", {"C-LD(CRank=Captain)"}, {{}, {}, std::nullopt}, true},
        {"one of two fails",
         {"C-LD(SailSK=02)", "C-LD(CRank=Captain)"},
         {standings, experience, "Officer"},
         false},
        {"no checks", {}, {{}, {}, {}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(passes(c.lines, c.pirate), c.passes) << c.what;
    }
}

} // namespace
} // namespace th::course
