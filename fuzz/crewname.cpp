// CrewName.txt of the pirate's profile folder: read, written back, and read again the same.
#include "FuzzInput.h"

#include "booty/PillageState.h"
#include "core/Context.h"
#include "web/CrewNameFile.h"

#include <cstdlib>

// The identity set here must match the folder name in the path below, or the input is not the file
// being read. Input that cannot be read ends the run early; otherwise name, flag and crew id must
// survive the round trip.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    th::SystemClock clock;
    th::PillageState pillageState;
    th::Context ctx(th::ProgramFolder(th::fuzz::scratch()), clock, pillageState);
    ctx.identity = {QStringLiteral("Zegel"), QStringLiteral("Emerald")};
    th::fuzz::asFile(QStringLiteral("Users/Zegel_Emerald/CrewName.txt"),
                     th::fuzz::bytes(data, size));
    th::OwnCrew crew;
    if (!th::readCrewName(ctx, crew)) {
        return 0;
    }
    th::writeCrewName(ctx, crew);
    // Without this wait the second read could still meet the input file.
    ctx.files.waitUntilWritten();
    th::OwnCrew again;
    if (!th::readCrewName(ctx, again) || again.name != crew.name ||
        again.flagName != crew.flagName || again.crewId != crew.crewId) {
        std::abort();
    }
    return 0;
}
