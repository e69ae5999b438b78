/*
 * Carries out the officer's own changes to the pillage table and totals in the shared state. A
 * change is made in memory first and then passed to pillage::saveAndShow() once, at the end, so
 * that a half-made table is not saved. Refusals are returned before anything is altered, and the
 * caller shows them. Table rows are numbered from 1 here, and Kraken Blood slots likewise.
 */
#include "booty/BootyManager.h"

#include "booty/PillageBackUp.h"
#include "booty/PillageState.h"
#include "booty/PillageTable.h"
#include "core/Context.h"
#include "core/Names.h"

#include <QFileInfo>

#include <algorithm>

namespace th {

namespace {

QString nameNotice(RowNameProblem problem) {
    if (problem == RowNameProblem::TooLong) {
        return QStringLiteral("That name is too long for the table Captain! A name holds at most "
                              "20 letters.");
    }
    return QStringLiteral("That name cannot go on the table Captain!");
}

} // namespace

void BootyManager::startNewBackUp(int slot) {
    // The back-up gathered for the slot before is taken while the table is still its own.
    ctx_.files.handOverNow();
    ctx_.pillage.backUpNo = slot;
    clearEverything();
    ctx_.pillage.lastBattleRoster.clear();
}

void BootyManager::clearEverything() {
    PillageState& state = ctx_.pillage;
    state.table.clear();
    state.kbColumns = 2;
    // Also saves and redraws, which covers the table cleared above.
    resetTotals();
}

void BootyManager::resetTotals() {
    PillageState& state = ctx_.pillage;
    state.victories = 0;
    state.battles = 0;
    state.myPay = 0;
    state.chest = 0;
    pillage::saveAndShow(ctx_);
}

QString BootyManager::normaliseTypedName(const QString& typed) {
    QString name = normaliseName(typed);
    // Blanks go after the case is set, so a leading blank uses up the capital. Removing them first
    // would turn " sMITH jr" into "Smithjr".
    name.remove(QLatin1Char(' '));
    return name;
}

Result<void, Refusal> BootyManager::addPirate(const QString& typed) {
    const QString name = normaliseTypedName(typed);
    if (name.isEmpty()) {
        // Nothing typed is not a refusal, so no notice appears.
        return {};
    }
    PillageState& state = ctx_.pillage;
    if (pillage::findRowIgnoringCase(state.table, name) >= 0) {
        return refuse(QStringLiteral("That Pirate is already on the list Captain!"));
    }
    if (const RowNameProblem problem = rowNameProblem(name); problem != RowNameProblem::None) {
        return refuse(nameNotice(problem));
    }
    state.table.append(PillageRow{.name = name});
    pillage::sortRows(state.table);
    pillage::saveAndShow(ctx_);
    return {};
}

Result<void, Refusal> BootyManager::addKrakenBlood() {
    PillageState& state = ctx_.pillage;
    // Counts on from the highest marked slot, so gaps are not filled: with slots 1 and 3 marked,
    // the new one is 4.
    const int slot = pillage::lastMarkedSlot(state.table) + 1;
    if (slot > PillageRow::kbSlots) {
        return refuse(QStringLiteral("All ten Kraken Blood columns hold shares Captain! Pay them "
                                     "out or delete a KB before adding another."));
    }
    // Columns are only ever added here: 2 columns and slot 3 give 3, while slot 1 leaves 2.
    state.kbColumns = std::max(state.kbColumns, slot);
    const auto mark = [&](int index) {
        // The row is a copy, so the mark counts only once setRow() puts it back.
        PillageRow row = pillage::row(state.table, index);
        row.kb[slot - 1] = 1; // any mark; the share rule sets the value
        pillage::setRow(state.table, index, row);
    };
    if (state.splitMode == PillageState::SplitMode::Everyone) {
        for (int i = 1; i <= state.table.count(); ++i) {
            mark(i);
        }
    } else {
        for (const QString& name : std::as_const(state.lastBattleRoster)) {
            int index = pillage::findRow(state.table, name);
            // A roster name that cannot be a row name is passed over, and the others still get
            // their share.
            if (index < 0 && isRowName(name)) {
                state.table.append(PillageRow{.name = name, .battles = 1});
                // The appended row is the last one, and with rows numbered from 1 its index equals
                // the count.
                index = state.table.count();
            }
            if (index > 0) {
                mark(index);
            }
        }
    }
    // Runs after the marking is finished, because it replaces the marks with the shares.
    pillage::applyShareRule(state.table, slot);
    pillage::saveAndShow(ctx_);
    return {};
}

// Unlike clearEverything(), this leaves the victories, battles, pay and chest totals alone.
void BootyManager::removeAll() {
    ctx_.pillage.table.clear();
    ctx_.pillage.kbColumns = 2;
    pillage::saveAndShow(ctx_);
}

void BootyManager::clearAllShares() {
    PillageRows& table = ctx_.pillage.table;
    for (int i = 1; i <= table.count(); ++i) {
        // A row built from the name alone has its other fields at their defaults, so a field added
        // to PillageRow is cleared here too.
        pillage::setRow(table, i, PillageRow{.name = pillage::row(table, i).name});
    }
    ctx_.pillage.kbColumns = 2;
    pillage::saveAndShow(ctx_);
}

QString BootyManager::restore() {
    PillageState& state = ctx_.pillage;
    // The previous back-up may still be on its way to the disk (a pirate change just now).
    ctx_.files.waitUntilWritten();
    const QString path = pillage::backUpPath(ctx_.folder, pillage::previousSlot(state.backUpNo));
    const auto table = pillage::readBackUp(path);
    // A damaged file is told apart from other read failures so that the notice can name the file
    // and the reason.
    if (!table && table.reason().kind == pillage::BackUpFault::Kind::Damaged) {
        return QStringLiteral("Tallyhand did not restore the Pillage back-up: %1 %2. The table "
                              "was left as it was.")
            .arg(QFileInfo(path).fileName(), table.reason().why);
    }
    if (!table) {
        return QStringLiteral("Tallyhand was not able to load the Pillage back-up. The file may "
                              "be missing or corrupted");
    }
    // Reached only with a table that was read whole. The voyage totals and the last-battle roster
    // are not restored.
    state.table = *table;
    // The restored table may have more Kraken Blood slots marked than the present one, so the
    // columns are worked out afresh.
    state.kbColumns = pillage::kbColumnsNeeded(state.table);
    pillage::saveAndShow(ctx_);
    return QStringLiteral("The Pillage data table has been successfully restored.");
}

} // namespace th
