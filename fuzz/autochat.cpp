// ChatBtns.txt and ChatBtns2.txt, the AutoChat buttons' files, each holding the input: loaded,
// every button said, saved and loaded again unchanged.
#include "FuzzInput.h"

#include "core/ChatQueue.h"
#include "core/Clock.h"
#include "core/FileWriter.h"
#include "crew/AutoChatTables.h"

#include <cstdlib>

// Puts the same bytes through both button files and uses every letter and main button on one
// queue, ignoring the hints returned. Whatever the first table made of the input must survive a
// save: a second table loaded from the folder has to hold equal letters and mains, or the run
// aborts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = th::fuzz::bytes(data, size);
    th::fuzz::asFile(QStringLiteral("list/ChatBtns.txt"), bytes);
    th::fuzz::asFile(QStringLiteral("list/ChatBtns2.txt"), bytes);
    const QString folder = th::fuzz::scratch() + QStringLiteral("/list");
    th::AutoChatTables tables;
    tables.load(folder);
    th::ChatQueue queue;
    for (int k = 0; k < th::AutoChatTables::letterCount; ++k) {
        tables.letterHint(k);
        tables.sayLetter(k, queue);
    }
    for (int k = 0; k < th::AutoChatTables::mainCount; ++k) {
        tables.mainHint(k);
        tables.sayMain(k, queue);
    }
    tables.runCommand(QString::fromLatin1(bytes.left(3)), queue);
    th::SystemClock clock;
    th::FileWriter files(clock);
    bool saved = true;
    files.addFailureHandler([&saved](const th::FileWriter::Failure&) { saved = false; });
    tables.save(files, folder);
    // The reload needs finished files, and the failure flag is read only after this wait. A failed
    // write ends the run without a verdict.
    files.waitUntilWritten();
    if (!saved) {
        return 0;
    }
    th::AutoChatTables again;
    again.load(folder);
    if (again.letters() != tables.letters() || again.mains() != tables.mains()) {
        std::abort();
    }
    return 0;
}
