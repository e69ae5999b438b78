#pragma once

#include "database/PirateRecord.h"

#include <QString>

namespace th {

class PirateTable;
struct Context;

// A record for a pirate first seen aboard or taking a job: the given rank, Crew and Flag
// "Unknown", first and last job today, one job.
PirateRecord newcomerRecord(const Context& ctx, const QString& name, const QString& rank);

// Counts a job for the pirate of `record` (as found) outside the user's crew: FirstJob set when
// it was "00/00/00", LastJob today, JobTotal up by one. Nothing for crewmates. The record as it
// now stands.
PirateRecord countJob(const Context& ctx, PirateTable& table, const PirateRecord& record);

} // namespace th
