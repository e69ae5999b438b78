// A pillage back-up file: read as a table whose rows all read back the same once written.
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
    for (const th::PillageRow& row : *table) {
        if (th::PillageRow::parse(row.format()).format() != row.format()) {
            std::abort();
        }
    }
    return 0;
}
