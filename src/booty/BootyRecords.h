#pragma once

#include "booty/PillageRow.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace th {

struct Context;

// An amount as the booty lines write it, from the start of `text` up to the first blank, with
// thousands commas skipped ("1,250" is 1250). Nothing when that is not a whole number.
std::optional<qint64> readBootyAmount(const QString& text);

// The battle, forage and booty events of the chat monitor, in the tick. Each one saves the table
// and redraws an open booty manager.
//
// Rows only take names that fit the table: a name with a blank never gets a row (non-player
// pirates), a name longer than 20 characters or holding "^" or "~" gets none either and is
// reported in "THLog". A count already at 99 stays there and is reported the same way.
class BootyRecords {
public:
    explicit BootyRecords(Context& ctx) : ctx_(ctx) {}

    // A won battle: victories and battles + 1; the roster (at most 175 names kept) becomes the
    // last-battle roster; each name's row gets a battle, or a new row with one battle. Sorted.
    void recordVictory(const QStringList& roster);
    // A lost battle: battles + 1; the table is not touched.
    void recordDefeat();
    // A forage find: item (lower case) "gold ore" counts as gold, anything else as fruit.
    void recordForage(const QString& pirate, const QString& item);
    // Booty put into the chest: after a won battle the chest grows by amount x the booty split
    // (fraction dropped), otherwise it shrinks by amount, never below 0.
    void recordChestBooty(qint64 amount, bool afterWin);
    // The officer's own cut of a division: my pay + amount.
    void recordBootyShare(qint64 amount);

private:
    enum class Count { Battles, Fruit, Gold };
    static int& field(PillageRow& row, Count count);
    void countFor(const QString& name, Count count);

    Context& ctx_;
};

} // namespace th
