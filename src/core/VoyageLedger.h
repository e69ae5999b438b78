#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace th {

namespace ledgerfile {
class KeptCsv;
}

// One battle of the voyage, from its start or grapple to its result.
struct BattleRecord {
    enum class Result { Fighting, Won, Lost, Disengaged };

    QDateTime start;
    QDateTime end;
    QString enemy; // the enemy vessel, as the battle lines name it; empty when none did
    Result result = Result::Fighting;
    qint64 plunder = 0; // pieces of eight the victors plundered (ours when won, theirs when lost)
    int goods = 0;      // units of goods plundered with them
    // Greedy hits per pirate, by name.
    QMap<QString, int> greedies;
    // Who came out of it aboard: the winners of a won battle, the pirates left at their stations
    // of a lost one.
    QStringList aboard;
    // The damage counter's score when it was sent during the battle.
    QString score;
    // The greedy hits of this battle have been paid and cleared from the pay entry.
    bool greediesPaid = false;

    int greedyTotal() const {
        int total = 0;
        for (int hits : greedies) {
            total += hits;
        }
        return total;
    }
    bool operator==(const BattleRecord&) const = default;
};

// The voyage ledger: every battle of the voyage, kept in the profile folder's ledger file
// (src/booty/LedgerFile.h) after each battle, and the battle in progress. Changed only through
// src/booty/BattleLedger.h, which tells every change by changed().
struct VoyageLedger : QObject {
    Q_OBJECT

public:
    // Finished battles, oldest first.
    QList<BattleRecord> battles;
    // The battle being fought; nothing between battles.
    std::optional<BattleRecord> current;
    // The last battle ended in a win or a loss and its plunder line has not come yet.
    bool awaitingPlunder = false;
    // The ledger file of this voyage; empty until a pirate's ledger was read.
    QString path;
    // The ledger file's bytes as last made for the file writer (src/booty/LedgerFile.h).
    std::shared_ptr<ledgerfile::KeptCsv> kept;

signals:
    void changed();
};

} // namespace th
