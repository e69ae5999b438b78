// Lines of the game client's technical log: every rule applied in turn, vessel lines read.
#include "FuzzInput.h"

#include "core/TextFile.h"
#include "core/VesselStatus.h"
#include "crew/ClientLogRules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    th::VesselStatus vessel;
    bool escapeFirst = false;
    th::ReferenceData reference;
    for (const QString& line : th::textfile::splitLines(th::fuzz::bytes(data, size))) {
        th::applyClientLogLine(line, vessel, escapeFirst);
        if (const auto named = th::parseVesselLine(line)) {
            th::shipTypeForClass(reference, named->vesselClass, QStringLiteral("Sloop"));
        }
    }
    return 0;
}
