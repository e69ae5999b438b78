/*
 * Turns damage in twentieths of a unit into hits, percentages, filled blocks or rows and a bar
 * height. The functions hold no state and use whole numbers only; thresholds are compared by
 * multiplying out, so no rounding moves an edge. Percentages, counts and tests give 0 or false
 * without a positive capacity.
 */
#include "battle/DamageFigures.h"

#include <array>

namespace th::damage {

namespace {

// Percent thresholds in thousandths, as the boards were designed (1.666, not 5/3).
constexpr std::array<qint64, maxBlocks> blockThresholds = [] {
    std::array<qint64, maxBlocks> t{};
    for (int i = 0; i < maxBlocks; ++i) {
        // Three blocks span 5 %. Index 7 gives 2 * 5000 + 3333 = 13333, or 13.333 %, and the last,
        // 35, gives 60000.
        const qint64 base = (i / 3) * 5000;
        t[i] = base + (i % 3 == 0 ? 1666 : i % 3 == 1 ? 3333 : 5000);
    }
    return t;
}();
constexpr std::array<qint64, maxRows> rowThresholds{5000, 15000, 25000, 35000, 45000, 55000};

// p ≥ threshold/1000, with p = damage/unit ÷ capacity × 100.
bool reached(qint64 damage, int capacity, qint64 thousandths) {
    // At capacity 20, one unit (20) gives 2,000,000 on both sides against 5000, so exactly 5 %
    // counts as reached.
    return capacity > 0 && damage * 100 * 1000 >= thousandths * unit * capacity;
}

} // namespace

QString hitsFigure(qint64 amount, int perHit) {
    if (perHit <= 0) {
        return QStringLiteral("0.0");
    }
    const qint64 whole = amount / (unit * perHit);
    const qint64 tenth = (amount * 10 / (unit * perHit)) % 10;
    return QString::number(whole) + u'.' + QString::number(tenth);
}

int sinkingPercent(qint64 damage, int capacity) {
    return capacity > 0 ? int(damage * 100 / (unit * capacity)) : 0;
}

int meleePercent(qint64 damage, int capacity) {
    // The 0.6 is scaled by ten to stay in whole numbers: 200 at capacity 20 is 200000 / 2400 = 83.
    return capacity > 0 ? int(damage * 1000 / (unit * 6 * capacity)) : 0;
}

int blocks(qint64 damage, int capacity) {
    int count = 0;
    for (const qint64 t : blockThresholds) {
        count += reached(damage, capacity, t) ? 1 : 0;
    }
    return count;
}

int rows(qint64 damage, int capacity) {
    int count = 0;
    for (const qint64 t : rowThresholds) {
        count += reached(damage, capacity, t) ? 1 : 0;
    }
    return count;
}

bool rowFull(qint64 damage, int capacity, int row) {
    // Rows count from 1 and the array from 0, so index `row` is already the next row's threshold:
    // row 1 is full at 15 %. The upper limit also keeps the index inside the array.
    return row >= 1 && row < maxRows && reached(damage, capacity, rowThresholds[row]);
}

int overflowBar(qint64 damage, int capacity) {
    if (!reached(damage, capacity, 60000)) {
        return 0;
    }
    // (p − 60) ÷ 2 = (damage·100 − 60·unit·capacity) ÷ (2·unit·capacity)
    return int((damage * 100 - 60 * unit * capacity) / (2 * unit * capacity));
}

bool pastMelee(qint64 damage, int capacity) {
    return reached(damage, capacity, 60000);
}

qint64 maximumDamage(int capacity, bool war) {
    return war ? unit * capacity : unit * capacity * 6 / 10;
}

} // namespace th::damage
