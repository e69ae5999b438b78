/*
 * Stores a crew's three values by line position, so the reader and the writer must keep the same
 * order.
 */
#include "web/CrewNameFile.h"

#include "core/Context.h"
#include "core/TextFile.h"

namespace th {

QString crewNamePath(const Context& ctx) {
    return ctx.folder.profileFolder(ctx.identity.name, ctx.identity.ocean) +
           QStringLiteral("/CrewName.txt");
}

bool readCrewName(const Context& ctx, OwnCrew& crew) {
    const auto lines = textfile::readLines(crewNamePath(ctx));
    if (!lines) {
        return false;
    }
    // Past the last line value() gives an empty string, so a shorter file clears the remaining
    // fields.
    crew.name = lines->value(0);
    crew.flagName = lines->value(1);
    crew.crewId = lines->value(2);
    return true;
}

void writeCrewName(Context& ctx, const OwnCrew& crew) {
    ctx.files.writeLines(crewNamePath(ctx), {crew.name, crew.flagName, crew.crewId});
}

} // namespace th
