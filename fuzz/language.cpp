// A language file for the chat pattern table: loaded, checked, and every slot matched and cut.
#include "FuzzInput.h"

#include "core/TextFile.h"
#include "monitor/PatternTable.h"

#include <tuple>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = th::fuzz::bytes(data, size);
    // Only that the check comes through any file matters here, not what it found.
    std::ignore =
        th::PatternTable::checkFile(th::fuzz::asFile(QStringLiteral("English.txt"), bytes));
    th::PatternTable table;
    table.loadLines(th::textfile::splitLines(bytes), QStringLiteral("Bob"),
                    QStringLiteral("Emerald"));
    const QString body = QStringLiteral("Bob has come aboard.");
    for (int slot = 0; slot <= th::PatternTable::slotCount + 1; ++slot) {
        table.matches(body, slot);
        table.separator(slot);
    }
    table.firstMatch(body, 499);
    table.invalidSlots();
    return 0;
}
