// Config.txt, the reference data: every section and the ocean languages.
#include "FuzzInput.h"

#include "core/TextFile.h"
#include "settings/ConfigReader.h"

// Nothing is compared here; the calls only have to come through. Oceans found in the input are
// looked up in those same lines, and the fixed name after them exercises the lookup even when none
// were found.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList lines = th::textfile::splitLines(th::fuzz::bytes(data, size));
    const th::ReferenceData reference = th::parseReferenceData(lines);
    reference.shipTypes();
    for (int slot = 0; slot <= 21; ++slot) {
        for (int field = 0; field <= 26; ++field) {
            reference.shipField(slot, field);
        }
    }
    for (const QString& ocean : reference.oceans) {
        th::nativeLanguage(lines, ocean);
    }
    th::nativeLanguage(lines, QStringLiteral("Emerald"));
    return 0;
}
