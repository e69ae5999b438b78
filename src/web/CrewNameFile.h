#pragma once

#include <QString>

namespace th {

struct Context;
struct OwnCrew;

// CrewName.txt in the pirate's profile folder: crew name, flag name and crew id, one a line;
// three empty lines when no crew is linked.
QString crewNamePath(const Context& ctx);
// Reads the three values into `crew`; false (crew untouched) when the file does not exist.
bool readCrewName(const Context& ctx, OwnCrew& crew);
// Queues the crew's three values on the context's file writer, which reports a failure.
void writeCrewName(Context& ctx, const OwnCrew& crew);

} // namespace th
