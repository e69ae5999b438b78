#pragma once

#include <QString>
#include <QtGlobal>

namespace th::damage {

// Damage is kept in twentieths of a damage unit: a rock costs 5 % of the capacity, so with whole
// capacities, ball damages and ram damages every amount is a whole number of twentieths and the
// truncated figures below come out exact (no floating-point edge at 33.333 % or 60 %).
inline constexpr qint64 unit = 20;

// The hits figure of `amount` twentieths at `perHit` damage units a hit: whole hits, ".", the
// first decimal, both truncated ("3.5" for 7 units at 2 a hit).
QString hitsFigure(qint64 amount, int perHit);

// Damage ÷ capacity × 100, truncated; 0 for a ship without capacity.
int sinkingPercent(qint64 damage, int capacity);
// Damage ÷ (0.6 × capacity) × 100, truncated; passes 100 above 60 % of the capacity.
int meleePercent(qint64 damage, int capacity);

// Sword fight blocks: how many of the 36 thresholds 1.666, 3.333, 5, 6.666 … 60 % are reached.
int blocks(qint64 damage, int capacity);
inline constexpr int maxBlocks = 36;
// Rumble rows: how many of the thresholds 5, 15 … 55 % are reached.
int rows(qint64 damage, int capacity);
inline constexpr int maxRows = 6;
// Row `row` (1-6) is drawn full when the next row's threshold is reached too; row 6 never is.
bool rowFull(qint64 damage, int capacity, int row);
// Height in pixels of the bar above the sword fight board: (p − 60) ÷ 2 truncated, 0 up to 60 %.
int overflowBar(qint64 damage, int capacity);

// Sinking percentage at or above 60.
bool pastMelee(qint64 damage, int capacity);

// The most damage that counts: 60 % of the capacity in a pillage, all of it in a war.
qint64 maximumDamage(int capacity, bool war);

} // namespace th::damage
