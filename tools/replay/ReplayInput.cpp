#include "ReplayInput.h"

#include <optional>

namespace th::replay {

namespace {

constexpr qint64 secondsPerDay = 24 * 60 * 60;

// "[HH:MM:SS]" at the start of `text`, as seconds of the day.
std::optional<qint64> stampAt(const QString& text) {
    // The length is tested first because positions up to 9 are read after it.
    if (text.size() < 10 || text[0] != QLatin1Char('[') || text[3] != QLatin1Char(':') ||
        text[6] != QLatin1Char(':') || text[9] != QLatin1Char(']')) {
        return std::nullopt;
    }
    bool okH = false;
    bool okM = false;
    bool okS = false;
    const int h = text.mid(1, 2).toInt(&okH);
    const int m = text.mid(4, 2).toInt(&okM);
    const int s = text.mid(7, 2).toInt(&okS);
    // "[24:00:00]" and "[1x:00:00]" are no stamps, so such a line counts as unstamped.
    if (!okH || !okM || !okS || h > 23 || m > 59 || s > 59) {
        return std::nullopt;
    }
    // "[01:02:03]" gives 3600 + 120 + 3 = 3723.
    return h * 3600 + m * 60 + s;
}

} // namespace

QList<GameSecond> splitIntoSeconds(const QStringList& input) {
    QList<GameSecond> seconds;
    qint64 day = 0;
    std::optional<qint64> previous;
    // Game time of a stamp. Only midnight turns the game's clock back by more than half a day:
    // that is the next day. A stamp a little behind the one before (a line written late) stays
    // in the second of the line before, so no stamp costs a day of ticks.
    auto gameTime = [&](qint64 ofDay) {
        qint64 time = day + ofDay;
        if (previous && time < *previous) {
            if (*previous - time > secondsPerDay / 2) {
                day += secondsPerDay;
                time += secondsPerDay;
            } else {
                time = *previous;
            }
        }
        previous = time;
        return time;
    };
    auto secondAt = [&](qint64 time) -> GameSecond& {
        if (seconds.isEmpty()) {
            seconds.append(GameSecond{time, {}, {}, {}});
        }
        while (seconds.last().second < time) {
            seconds.append(GameSecond{seconds.last().second + 1, {}, {}, {}});
        }
        return seconds.last();
    };
    // Lines and actions before the first stamp wait for it, a chat line's or an action's.
    QStringList leadingLines;
    QList<UserAction> leadingActions;
    auto takeLeading = [&](GameSecond& second) {
        second.lines = std::exchange(leadingLines, {}) + second.lines;
        second.before = std::exchange(leadingActions, {}) + second.before;
    };

    for (int i = 0; i < input.size(); ++i) {
        const QString& line = input[i];
        if (line.startsWith(QLatin1String("#!"))) {
            QString rest = line.mid(2).trimmed();
            UserAction action{{}, i + 1};
            if (const auto stamp = stampAt(rest)) {
                action.words = rest.mid(10).split(QLatin1Char(' '), Qt::SkipEmptyParts);
                GameSecond& second = secondAt(gameTime(*stamp));
                takeLeading(second);
                second.before.append(action);
                continue;
            }
            action.words = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (seconds.isEmpty()) {
                leadingActions.append(action);
            } else {
                seconds.last().after.append(action);
            }
            continue;
        }
        if (const auto stamp = stampAt(line)) {
            GameSecond& second = secondAt(gameTime(*stamp));
            takeLeading(second);
            second.lines.append(line);
        } else if (seconds.isEmpty()) {
            leadingLines.append(line);
        } else {
            seconds.last().lines.append(line);
        }
    }
    if (!leadingLines.isEmpty() || !leadingActions.isEmpty()) {
        // No stamp at all: everything goes into one tick at midnight.
        seconds.append(GameSecond{0, leadingActions, leadingLines, {}});
    }
    return seconds;
}

} // namespace th::replay
