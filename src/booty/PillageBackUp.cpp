#include "booty/PillageBackUp.h"

#include "core/Context.h"
#include "core/PillageLines.h"
#include "core/PillageRow.h"
#include "core/TextFile.h"

namespace th::pillage {

namespace {
constexpr int slotCount = 5;
}

QString backUpPath(const ProgramFolder& folder, int slot) {
    return folder.path(QStringLiteral("Users/PillageBU%1.txt").arg(slot));
}

int previousSlot(int slot) {
    return slot <= 1 ? slotCount : slot - 1;
}

std::optional<PillageRows> readBackUp(const QString& path) {
    const auto lines = textfile::readLines(path);
    if (!lines) {
        return std::nullopt;
    }
    PillageRows table;
    for (qsizetype i = 1; i < lines->size(); ++i) {
        const PillageRow row = PillageRow::parse(lines->at(i));
        if (!row.name.isEmpty()) {
            table.append(row);
        }
    }
    return table;
}

QByteArray backUpBytes(const PillageRows& table) {
    PillageLines lines;
    return backUpBytes(table, lines);
}

QByteArray backUpBytes(const PillageRows& table, PillageLines& lines) {
    return lines.bytes(table, PillageState::header().toLatin1() + "\r\n");
}

void saveAndShow(Context& ctx) {
    const QString path = backUpPath(ctx.folder, ctx.pillage.backUpNo);
    ctx.files.update(
        path,
        [&ctx]() -> FileWriter::Content {
            return [table = ctx.pillage.table, lines = ctx.pillage.backUpLines] {
                return backUpBytes(table, *lines);
            };
        },
        QStringLiteral("- Could not save the pillage back-up ") + path);
    if (ctx.pillage.view) {
        ctx.pillage.view->redraw();
    }
}

} // namespace th::pillage
