// A chat panel copied out of the game after "/who": accepted or not, read for the vessel.
#include "FuzzInput.h"

#include "core/Names.h"
#include "crew/WhoAnswer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString panel = QString::fromLatin1(th::fuzz::bytes(data, size));
    th::who::acceptable(panel, QStringLiteral("Bob"));
    const auto aboard = th::who::parse(
        panel, {QStringLiteral("Top deck"), QStringLiteral("Gun deck"), QStringLiteral("Hold")});
    if (aboard) {
        for (const QString& name : aboard->names) {
            if (!th::isGameName(name)) {
                std::abort(); // only names a pirate can have go on the vessel list
            }
        }
    }
    return 0;
}
