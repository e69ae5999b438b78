/*
 * Turns the pillage table into the text of a back-up file and back. Saving gives the file writer a
 * function that takes the table and returns a second one, which formats the bytes through the
 * PillageLines kept in the state. Reading is stricter than PillageRow::parse: the header and the
 * shape of every non-blank row are checked, and one bad row fails the whole file, so the caller
 * gets a full table or a reason.
 */
#include "booty/PillageBackUp.h"

#include "booty/PillageLines.h"
#include "booty/PillageRow.h"
#include "booty/PillageState.h"
#include "core/Context.h"
#include "core/TextFile.h"

namespace th::pillage {

namespace {

constexpr int slotCount = 5;

bool digitsAt(const QString& line, qsizetype from, qsizetype count) {
    for (qsizetype i = from; i < from + count; ++i) {
        if (!line[i].isDigit()) {
            return false;
        }
    }
    return true;
}

// Exactly what backUpBytes writes for a row: the name padded with "~" to its width, then the
// counts and shares as fixed digits, each field closed by "^".
bool hasRowShape(const QString& line) {
    // 21 characters of name field, 3 x 3 of counts and 10 x 8 of shares make 110. This test comes
    // first because the indexing below and in digitsAt checks no bounds.
    if (line.size() != PillageRow::width) {
        return false;
    }
    qsizetype at = PillageRow::nameWidth;
    if (line[0] == QLatin1Char('~') || line[at] != QLatin1Char('^')) {
        return false;
    }
    ++at;
    for (int field = 0; field < 3 + PillageRow::kbSlots; ++field) {
        const qsizetype width = field < 3 ? 2 : 7;
        if (!digitsAt(line, at, width) || line[at + width] != QLatin1Char('^')) {
            return false;
        }
        at += width + 1;
    }
    return true;
}

} // namespace

QString backUpPath(const ProgramFolder& folder, int slot) {
    return folder.path(QStringLiteral("Users/PillageBU%1.txt").arg(slot));
}

int previousSlot(int slot) {
    return slot <= 1 ? slotCount : slot - 1;
}

Result<PillageRows, BackUpFault> readBackUp(const QString& path) {
    const auto lines = textfile::readLines(path);
    if (!lines) {
        return Failed{BackUpFault{BackUpFault::Kind::Unreadable, lines.reason()}};
    }
    const auto damaged = [](const QString& why) -> Result<PillageRows, BackUpFault> {
        return Failed{BackUpFault{BackUpFault::Kind::Damaged, why}};
    };
    if (lines->value(0) != PillageState::header()) {
        return damaged(QStringLiteral("has no back-up header"));
    }
    PillageRows table;
    for (qsizetype i = 1; i < lines->size(); ++i) {
        const QString& line = lines->at(i);
        if (line.isEmpty()) {
            continue;
        }
        // parse reads a missing or non-numeric field as 0, so without this check a torn line would
        // come in as a pirate with lost counts.
        if (!hasRowShape(line)) {
            return damaged(QStringLiteral("is torn or damaged at line %1").arg(i + 1));
        }
        table.append(PillageRow::parse(line));
    }
    if (table.isEmpty()) {
        return damaged(QStringLiteral("holds no pirate"));
    }
    return table;
}

QByteArray backUpBytes(const PillageRows& table) {
    PillageLines lines;
    return backUpBytes(table, lines).joined();
}

textfile::Pieces backUpBytes(const PillageRows& table, PillageLines& lines) {
    return lines.bytes(table, PillageState::header().toLatin1() + "\r\n");
}

void saveAndShow(Context& ctx) {
    const QString path = backUpPath(ctx.folder, ctx.pillage.backUpNo);
    // The path is fixed now, but the table is read when the outer function runs. The inner one
    // formats its own copy, so later changes to ctx.pillage.table do not reach the bytes being
    // made.
    ctx.files.update(
        path,
        [&ctx]() -> FileWriter::Content {
            return [table = ctx.pillage.table, lines = ctx.pillage.backUpLines] {
                return backUpBytes(table, *lines);
            };
        },
        QStringLiteral("- Could not save the pillage back-up ") + path);
    emit ctx.pillage.changed();
}

} // namespace th::pillage
