#pragma once

#include "core/VoyageLedger.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace th {

struct Context;

// The voyage ledger's events, as the chat monitor, the damage counter, the booty manager and the
// payment run report them. Each finished battle is written to the ledger file at once (the
// battle in progress is all a crash can lose); the booty manager and an open report window are
// redrawn after every change.
class BattleLedger {
public:
    explicit BattleLedger(Context& ctx) : ctx_(ctx) {}

    // The signed-in pirate's voyage so far, read back from the profile folder's ledger file; a
    // pirate without one starts an empty voyage. Lines that are not battles are left out and
    // reported in "THLog".
    void open();
    // A new voyage (the booty totals cleared): the finished voyage's file is kept under a name of
    // its own, and the ledger starts empty.
    void startNewVoyage();

    // A battle line: the battle begins now unless one is being fought; the enemy is kept when
    // the line names one and none was known.
    void battleBegun(const QString& enemy);
    // A greedy hit of `pirate` counts in the battle being fought (one begins if none is, as when
    // the log starts in the middle of a battle).
    void greedyHit(const QString& pirate);
    // The battle's result; `aboard` who came out of it aboard. With no battle begun, one that
    // began and ended now is recorded.
    void battleEnded(BattleRecord::Result result, const QStringList& aboard);
    // The plunder line after a battle result: it belongs to the battle just finished, once.
    void plundered(qint64 piecesOfEight, int goods);
    // The damage counter's score was sent: the battle being fought keeps it, or, between
    // battles, the last one.
    void scoreSent(const QString& score);

    // The payment run has paid the greedy hits of the first `battles` finished battles.
    void markGreediesPaid(qsizetype battles);

private:
    // Writes the ledger file; the battles from `changedFrom` on are not as last written.
    void save(qsizetype changedFrom);
    void changed();

    Context& ctx_;
};

// What the ledger says of a pirate's greedy hits.
namespace greedies {
// In every battle of the voyage, the one being fought included.
int voyage(const VoyageLedger& ledger, const QString& pirate);
// In the last finished battle.
int lastBattle(const VoyageLedger& ledger, const QString& pirate);
// In the finished battles whose greedy hits are not paid yet: what the pay entry pays.
int unpaid(const VoyageLedger& ledger, const QString& pirate);
// The unpaid greedy hits of every pirate.
QMap<QString, int> unpaidByPirate(const VoyageLedger& ledger);
} // namespace greedies

} // namespace th
