/*
 * Adds battle, forage and booty events to the shared pillage state. Counts per pirate go through
 * countFor(), which finds or makes the row but neither sorts nor saves; the record methods do that
 * once, after their last count. Money amounts are raised to at least 0 before use, and sums stop
 * at the largest qint64 instead of wrapping round.
 */
#include "booty/BootyRecords.h"

#include "booty/PillageBackUp.h"
#include "booty/PillageState.h"
#include "booty/PillageTable.h"
#include "core/Context.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace th {

namespace {

constexpr qsizetype rosterMax = 175;
constexpr qint64 amountMax = std::numeric_limits<qint64>::max();

// An overflow is taken to be upward, which holds as long as the amount is not negative.
qint64 addClamped(qint64 total, qint64 amount) {
    qint64 sum = 0;
    return __builtin_add_overflow(total, amount, &sum) ? amountMax : sum;
}

// amount x split, fraction dropped. The split is taken in millionths so that whole percentages
// multiply exactly (0.29 x 100 in floating point would drop to 28).
qint64 splitShare(qint64 amount, double split) {
    // Rounding matters: 0.29 x 1,000,000 may fall just under 290,000 in floating point. For an
    // amount of 1,234 the product is 357,860,000, and the share is 357.
    const qint64 millionths = std::llround(split * 1'000'000);
    qint64 product = 0;
    if (__builtin_mul_overflow(amount, millionths, &product)) {
        return amountMax;
    }
    return product / 1'000'000;
}

} // namespace

// "1,250 pieces" gives 1250: the text is cut at the first blank and the commas are removed, as
// toLongLong() does not accept them. Empty text and text that starts with a blank give nothing.
std::optional<qint64> readBootyAmount(const QString& text) {
    QString digits = text.section(QLatin1Char(' '), 0, 0);
    digits.remove(QLatin1Char(','));
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    // toLongLong() would accept a plus sign, so it is refused separately.
    if (!ok || value < 0 || digits.startsWith(QLatin1Char('+'))) {
        return std::nullopt;
    }
    return value;
}

int& BootyRecords::field(PillageRow& row, Count count) {
    switch (count) {
    case Count::Battles:
        return row.battles;
    case Count::Fruit:
        return row.fruit;
    case Count::Gold:
        break;
    }
    return row.gold;
}

void BootyRecords::countFor(const QString& name, Count count) {
    PillageState& state = ctx_.pillage;
    const int index = pillage::findRow(state.table, name);
    // An unknown name with a blank in it is dropped without a log line, unlike the misfits below.
    if (index < 0 && name.contains(QLatin1Char(' '))) {
        return;
    }
    if (index < 0 && !isRowName(name)) {
        ctx_.channels.post(QStringLiteral("THLog"), QStringLiteral("- Pillage table: no row for ") +
                                                        name +
                                                        QStringLiteral(", the name does not fit"));
        return;
    }
    PillageRow row = index < 0 ? PillageRow{.name = name} : pillage::row(state.table, index);
    int& value = field(row, count);
    if (value >= PillageRow::countMax) {
        // Indexed by Count, so the words must stay in the order of its values.
        static const char* const names[] = {"battle", "fruit", "gold"};
        ctx_.channels.post(QStringLiteral("THLog"),
                           QStringLiteral("- Pillage table: %1's %2 count stays at %3")
                               .arg(name, QLatin1String(names[int(count)]))
                               .arg(PillageRow::countMax));
        return;
    }
    ++value;
    // A new row joins the table only now, with its first count in it, so a rejected name leaves no
    // empty row behind.
    if (index < 0) {
        state.table.append(row);
    } else {
        pillage::setRow(state.table, index, row);
    }
}

void BootyRecords::recordVictory(const QStringList& roster) {
    PillageState& state = ctx_.pillage;
    ++state.victories;
    ++state.battles;
    // Names past rosterMax are neither counted nor kept for a "Last Win" Kraken Blood.
    state.lastBattleRoster = roster.mid(0, rosterMax);
    for (const QString& name : std::as_const(state.lastBattleRoster)) {
        countFor(name, Count::Battles);
    }
    pillage::sortRows(state.table);
    pillage::saveAndShow(ctx_);
}

// The roster of the last victory stays, so "Last Win" still means that battle after a defeat.
void BootyRecords::recordDefeat() {
    ++ctx_.pillage.battles;
    pillage::saveAndShow(ctx_);
}

void BootyRecords::recordForage(const QString& pirate, const QString& item) {
    // Only the exact text "gold ore" counts as gold; any other item counts as fruit.
    countFor(pirate, item == QLatin1String("gold ore") ? Count::Gold : Count::Fruit);
    pillage::sortRows(ctx_.pillage.table);
    pillage::saveAndShow(ctx_);
}

void BootyRecords::recordChestBooty(qint64 amount, bool afterWin) {
    PillageState& state = ctx_.pillage;
    amount = std::max<qint64>(amount, 0);
    if (afterWin) {
        state.chest = addClamped(state.chest, splitShare(amount, ctx_.reference.bootySplit));
    } else {
        // Without a win the full amount leaves the chest, with no split taken, and the chest stops
        // at 0: 300 less 500 gives 0.
        state.chest = std::max<qint64>(state.chest - amount, 0);
    }
    pillage::saveAndShow(ctx_);
}

void BootyRecords::recordBootyShare(qint64 amount) {
    ctx_.pillage.myPay = addClamped(ctx_.pillage.myPay, std::max<qint64>(amount, 0));
    pillage::saveAndShow(ctx_);
}

} // namespace th
