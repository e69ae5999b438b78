// A course step's check lines: parsed, formatted and parsed again unchanged, and tested against a
// standing read from the same input.
#include "FuzzInput.h"

#include "trainer/TaskCheck.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace course = th::course;
    const QStringList lines =
        QString::fromLatin1(th::fuzz::bytes(data, size)).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (const auto check = course::parse(line)) {
            const QString formatted = course::format(*check);
            const auto again = course::parse(formatted);
            if (!again || course::format(*again) != formatted) {
                std::abort();
            }
        }
    }
    course::PirateStanding pirate;
    pirate.standings = lines.mid(0, 16);
    pirate.experience = lines.mid(16, 16);
    pirate.rank = lines.value(32);
    course::passes(lines, pirate);
    course::passes(lines, {});
    return 0;
}
