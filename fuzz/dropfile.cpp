// DCMsg.txt, the message another program leaves for the game: its first line, and nothing else,
// is queued once, and the file is gone after.
#include "FuzzInput.h"

#include "booty/PillageState.h"
#include "core/Context.h"
#include "core/TextFile.h"
#include "monitor/DropFile.h"

#include <QFile>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    th::SystemClock clock;
    th::PillageState pillageState;
    th::Context ctx(th::ProgramFolder(th::fuzz::scratch()), clock, pillageState);
    const QByteArray bytes = th::fuzz::bytes(data, size);
    th::fuzz::asFile(QStringLiteral("DCMsg.txt"), bytes);
    th::dropfile::take(ctx);
    if (QFile::exists(th::dropfile::path(ctx))) {
        std::abort();
    }
    const QStringList lines = th::textfile::splitLines(bytes);
    QStringList queued;
    for (int n = 1; n <= th::ChatQueue::slotCount; ++n) {
        if (!ctx.chatQueue.slot(n).isEmpty()) {
            queued << ctx.chatQueue.slot(n);
        }
    }
    if (queued.size() > 1 || (!queued.isEmpty() && !queued.first().endsWith(lines.value(0)))) {
        std::abort();
    }
    return 0;
}
