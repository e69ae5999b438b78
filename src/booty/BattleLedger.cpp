/*
 * Builds up the record of a voyage's battles in the context's VoyageLedger and hands it to the
 * file writer. A battle grows in `current`, moves to the end of `battles` when its result arrives,
 * and can still gain plunder, a score and a paid mark there. Methods that alter finished battles
 * pass save() the first altered index, then call changed(). Until open() has set a path, events
 * are held in memory alone. The greedies functions only read the ledger.
 */
#include "booty/BattleLedger.h"

#include "booty/LedgerFile.h"
#include "booty/PillageState.h"
#include "core/Context.h"

#include <QFile>

namespace th {

void BattleLedger::open() {
    VoyageLedger& l = ctx_.ledger;
    // Anything still being written of this file is on disk before it is read.
    ctx_.files.waitUntilWritten();
    l.path = ledgerfile::path(ctx_.folder, ctx_.identity.name, ctx_.identity.ocean);
    l.current.reset();
    // A plunder line seen after this must not be credited to a battle read back from the file.
    l.awaitingPlunder = false;
    l.battles.clear();
    // What was kept formatted belongs to the list just dropped, so the new list starts with
    // nothing kept.
    l.kept = std::make_shared<ledgerfile::KeptCsv>();
    QFile file(l.path);
    if (file.open(QIODevice::ReadOnly)) {
        int skipped = 0;
        l.battles = ledgerfile::read(file.readAll(), &skipped);
        if (skipped > 0) {
            ctx_.channels.post(QStringLiteral("THLog"),
                               QStringLiteral("- %1 lines of the voyage ledger %2 were not battles "
                                              "and were left out")
                                   .arg(skipped)
                                   .arg(l.path));
        }
    }
    changed();
}

void BattleLedger::startNewVoyage() {
    VoyageLedger& l = ctx_.ledger;
    if (l.path.isEmpty()) {
        return;
    }
    ctx_.files.waitUntilWritten();
    // Without a finished battle there is nothing to archive: the file stays where it is and
    // save(0) writes the empty ledger over it. A battle in progress is dropped either way.
    if (!l.battles.isEmpty() && QFile::exists(l.path)) {
        QFile::rename(l.path, ledgerfile::archivePath(l.path, ctx_.clock.now()));
    }
    l.battles.clear();
    l.current.reset();
    l.awaitingPlunder = false;
    save(0);
    changed();
}

void BattleLedger::battleBegun(const QString& enemy) {
    VoyageLedger& l = ctx_.ledger;
    if (!l.current) {
        // A new battle ends the wait for the last one's plunder, so a late plunder line is
        // ignored.
        l.awaitingPlunder = false;
        l.current = BattleRecord{};
        l.current->start = ctx_.clock.now();
    }
    if (l.current->enemy.isEmpty()) {
        l.current->enemy = enemy;
    }
    changed();
}

void BattleLedger::greedyHit(const QString& pirate) {
    // The empty name leaves the enemy open for a later battle line to fill in.
    battleBegun({});
    ++ctx_.ledger.current->greedies[pirate];
    changed();
}

void BattleLedger::battleEnded(BattleRecord::Result result, const QStringList& aboard) {
    VoyageLedger& l = ctx_.ledger;
    battleBegun({});
    // battleBegun() has made sure that `current` holds a battle. Emptying it here lets the next
    // battle line begin a new one.
    BattleRecord battle = *std::exchange(l.current, std::nullopt);
    battle.end = ctx_.clock.now();
    battle.result = result;
    battle.aboard = aboard;
    l.battles << battle;
    // A disengaged battle expects no plunder, so plundered() ignores a line that follows it.
    l.awaitingPlunder = result != BattleRecord::Result::Disengaged;
    save(l.battles.size() - 1);
    changed();
}

void BattleLedger::plundered(qint64 piecesOfEight, int goods) {
    VoyageLedger& l = ctx_.ledger;
    if (!l.awaitingPlunder || l.battles.isEmpty()) {
        return;
    }
    l.awaitingPlunder = false;
    BattleRecord& last = l.battles.last();
    last.plunder = piecesOfEight;
    last.goods = goods;
    save(l.battles.size() - 1);
    changed();
}

void BattleLedger::scoreSent(const QString& score) {
    VoyageLedger& l = ctx_.ledger;
    if (l.current) {
        // Not saved yet: the battle in progress is outside `battles`, and its score is written
        // when battleEnded() moves it there.
        l.current->score = score;
    } else if (!l.battles.isEmpty()) {
        l.battles.last().score = score;
        save(l.battles.size() - 1);
    } else {
        return;
    }
    changed();
}

void BattleLedger::markGreediesPaid(qsizetype battles) {
    VoyageLedger& l = ctx_.ledger;
    // The smaller bound keeps a count larger than the list in range. Battles past the count stay
    // unpaid.
    for (qsizetype i = 0; i < std::min(battles, l.battles.size()); ++i) {
        l.battles[i].greediesPaid = true;
    }
    save(0);
    changed();
}

void BattleLedger::save(qsizetype changedFrom) {
    VoyageLedger& l = ctx_.ledger;
    if (l.path.isEmpty()) {
        return;
    }
    if (!l.kept) {
        l.kept = std::make_shared<ledgerfile::KeptCsv>();
    }
    l.kept->changedFrom(changedFrom);
    // Made when the writer's round goes, once however many changes came before it, and only the
    // battles that changed since the last round are formatted again; the writer gets the file's
    // bytes, so the battles themselves are never copied for it.
    Context& ctx = ctx_;
    // The callback reads the battles as they are when it runs, not as they are now. That is why
    // open() and startNewVoyage() wait for the writer before they replace the list.
    ctx_.files.update(
        l.path,
        [&ctx, kept = l.kept]() -> FileWriter::Content {
            return [bytes = kept->bytes(ctx.ledger.battles)] { return bytes; };
        },
        QStringLiteral("- Could not save the voyage ledger ") + l.path);
}

void BattleLedger::changed() {
    // The booty manager's greedy column reads the ledger too.
    emit ctx_.pillage.changed();
    emit ctx_.ledger.changed();
}

namespace greedies {

int voyage(const VoyageLedger& ledger, const QString& pirate) {
    // With 2 hits in a paid battle, 1 in an unpaid last battle and 3 in the one being fought, this
    // gives 6, while unpaid() and lastBattle() give 1.
    int hits = ledger.current ? ledger.current->greedies.value(pirate) : 0;
    for (const BattleRecord& b : ledger.battles) {
        hits += b.greedies.value(pirate);
    }
    return hits;
}

int lastBattle(const VoyageLedger& ledger, const QString& pirate) {
    return ledger.battles.isEmpty() ? 0 : ledger.battles.last().greedies.value(pirate);
}

int unpaid(const VoyageLedger& ledger, const QString& pirate) {
    int hits = 0;
    for (const BattleRecord& b : ledger.battles) {
        if (!b.greediesPaid) {
            hits += b.greedies.value(pirate);
        }
    }
    return hits;
}

QMap<QString, int> unpaidByPirate(const VoyageLedger& ledger) {
    QMap<QString, int> hits;
    for (const BattleRecord& b : ledger.battles) {
        if (!b.greediesPaid) {
            for (auto it = b.greedies.cbegin(); it != b.greedies.cend(); ++it) {
                hits[it.key()] += it.value();
            }
        }
    }
    return hits;
}

} // namespace greedies

} // namespace th
