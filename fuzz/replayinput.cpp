// The replay's input: chat lines and "#!" action lines cut into game seconds. Every line comes
// out once, in its order, the seconds rise, and no stamp stretches the replay past a day per
// midnight it could have crossed.
#include "FuzzInput.h"

#include "ReplayInput.h"
#include "core/TextFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList input = th::textfile::splitLines(th::fuzz::bytes(data, size));
    const QList<th::replay::GameSecond> seconds = th::replay::splitIntoSeconds(input);
    QStringList lines;
    qsizetype actions = 0;
    for (qsizetype i = 0; i < seconds.size(); ++i) {
        if (i > 0 && seconds[i].second <= seconds[i - 1].second) {
            std::abort();
        }
        lines += seconds[i].lines;
        actions += seconds[i].before.size() + seconds[i].after.size();
    }
    QStringList chat;
    qsizetype actionLines = 0;
    for (const QString& line : input) {
        if (line.startsWith(QLatin1String("#!"))) {
            ++actionLines;
        } else {
            chat << line;
        }
    }
    // A day of seconds for every two stamped lines at most: each midnight needs a stamp before
    // and one after it.
    constexpr qsizetype day = 24 * 60 * 60;
    if (lines != chat || actions != actionLines || seconds.size() > day * (input.size() / 2 + 1)) {
        std::abort();
    }
    return 0;
}
