// A pillage back-up file: read as a table whose rows all read back the same.
#include "FuzzInput.h"

#include "booty/PillageBackUp.h"
#include "booty/PillageRow.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto table = th::pillage::readBackUp(
        th::fuzz::asFile(QStringLiteral("Users/PillageBU1.txt"), th::fuzz::bytes(data, size)));
    if (!table) {
        return 0;
    }
    for (qsizetype i = 1; i < table->size(); ++i) {
        if (th::PillageRow::parse(table->at(i)).format() != table->at(i)) {
            std::abort();
        }
    }
    return 0;
}
