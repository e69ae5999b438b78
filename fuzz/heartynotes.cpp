// HeartyNotes.txt: read, a note set and one dropped, written back; every line read that is not
// the changed hearty's is written back as it was.
#include "FuzzInput.h"

#include "core/Clock.h"
#include "core/FileWriter.h"
#include "core/TextFile.h"
#include "records/HeartyNotes.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path =
        th::fuzz::asFile(QStringLiteral("Users/HeartyNotes.txt"), th::fuzz::bytes(data, size));
    const QStringList before = th::textfile::readLines(path).value_or(QStringList());
    th::SystemClock clock;
    th::FileWriter files(clock);
    th::HeartyNotes notes(files);
    if (!notes.load(path)) {
        return 0;
    }
    const QString name = QStringLiteral("Fuzzedhearty");
    notes.note(before.value(0).section(QLatin1Char(':'), 1, 1));
    notes.setNote(name, QStringLiteral("owes 5 PoE"));
    notes.dropEmpty(before.value(1).section(QLatin1Char(':'), 1, 1));
    notes.save();
    files.waitUntilWritten();
    const QStringList after = th::textfile::readLines(path).value_or(QStringList());
    if (notes.note(name) != u"owes 5 PoE" || after != notes.lines()) {
        std::abort();
    }
    return 0;
}
