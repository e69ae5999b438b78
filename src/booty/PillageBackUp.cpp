#include "booty/PillageBackUp.h"

#include "booty/PillageRow.h"
#include "core/Context.h"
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

std::optional<QStringList> readBackUp(const QString& path) {
    const auto lines = textfile::readLines(path);
    if (!lines) {
        return std::nullopt;
    }
    QStringList table{PillageState::header()};
    for (qsizetype i = 1; i < lines->size(); ++i) {
        const PillageRow row = PillageRow::parse(lines->at(i));
        if (!row.name.isEmpty()) {
            table.append(row.format());
        }
    }
    return table;
}

void saveAndShow(Context& ctx) {
    const QString path = backUpPath(ctx.folder, ctx.pillage.backUpNo);
    if (!textfile::writeLines(path, ctx.pillage.table)) {
        ctx.channels.post(QStringLiteral("THLog"),
                          QStringLiteral("- Could not save the pillage back-up ") + path);
    }
    if (ctx.pillage.view) {
        ctx.pillage.view->redraw();
    }
}

} // namespace th::pillage
