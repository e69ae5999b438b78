#include "ReplayInput.h"

#include <gtest/gtest.h>

using namespace th::replay;

namespace {

qint64 at(int h, int m, int s) {
    return h * 3600 + m * 60 + s;
}

} // namespace

// Midnight starts the next day; a stamp a little behind the one before joins that line's second,
// however often it happens, instead of a day of ticks each time.
TEST(ReplayInput, OnlyMidnightTurnsTheClockBack) {
    const QList<GameSecond> seconds =
        splitIntoSeconds({"[19:00:05] Bob has come aboard.", "[19:00:03] Ann has come aboard.",
                          "#! ptb on", "[19:00:06] Cid has come aboard."});
    ASSERT_EQ(seconds.size(), 2);
    EXPECT_EQ(seconds[0].second, at(19, 0, 5));
    EXPECT_EQ(seconds[0].lines,
              QStringList({"[19:00:05] Bob has come aboard.", "[19:00:03] Ann has come aboard."}));
    ASSERT_EQ(seconds[0].after.size(), 1);
    EXPECT_EQ(seconds[0].after[0].words, QStringList({"ptb", "on"}));
    EXPECT_EQ(seconds[1].second, at(19, 0, 6));

    const QList<GameSecond> night = splitIntoSeconds({"[23:59:59] late", "[00:00:01] early"});
    ASSERT_EQ(night.size(), 3);
    EXPECT_EQ(night.last().second, 24 * 3600 + at(0, 0, 1));
    EXPECT_EQ(night.last().lines, QStringList{"[00:00:01] early"});

    QStringList jumpy;
    for (int i = 0; i < 200; ++i) {
        jumpy << (i % 2 ? "[19:00:00] back" : "[19:30:00] on");
    }
    const QList<GameSecond> bounded = splitIntoSeconds(jumpy);
    ASSERT_EQ(bounded.size(), 1);
    EXPECT_EQ(bounded[0].lines.size(), 200);
}

// What comes before the first stamp waits for it, whether a chat line or an action carries it.
TEST(ReplayInput, WhatComesBeforeTheFirstStampWaitsForIt) {
    const QList<GameSecond> seconds = splitIntoSeconds(
        {"#! ptb on", "no stamp yet", "#! [09:00:03] button first", "[09:00:04] Bob"});
    ASSERT_EQ(seconds.size(), 2);
    EXPECT_EQ(seconds[0].second, at(9, 0, 3));
    ASSERT_EQ(seconds[0].before.size(), 2);
    EXPECT_EQ(seconds[0].before[0].words, QStringList({"ptb", "on"}));
    EXPECT_EQ(seconds[0].before[1].words, QStringList({"button", "first"}));
    EXPECT_EQ(seconds[0].lines, QStringList{"no stamp yet"});
    EXPECT_EQ(seconds[1].lines, QStringList{"[09:00:04] Bob"});
}
