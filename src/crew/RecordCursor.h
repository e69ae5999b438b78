#pragma once

#include "database/PirateRecord.h"

#include <QString>

namespace th {

class PirateTable;
struct Context;

// Handlers that change pirate records hold the table's display and put its cursor back on the
// record it showed, so the pirate details window keeps its pirate.
class RecordCursor {
public:
    explicit RecordCursor(PirateTable& table);
    ~RecordCursor();
    RecordCursor(const RecordCursor&) = delete;
    RecordCursor& operator=(const RecordCursor&) = delete;

private:
    PirateTable& table_;
    QString ocean_;
    QString name_;
    bool had_ = false;
};

// A record for a pirate first seen aboard or taking a job: the given rank, Crew and Flag
// "Unknown", first and last job today, one job.
PirateRecord newcomerRecord(const Context& ctx, const QString& name, const QString& rank);

// Counts a job for a pirate outside the user's crew: FirstJob set when it was "00/00/00",
// LastJob today, JobTotal up by one. The record must be current. Nothing for crewmates.
void countJob(const Context& ctx, PirateTable& table);

} // namespace th
