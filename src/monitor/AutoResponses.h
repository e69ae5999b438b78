#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace th {

// Stored replies to tells, read from "AutoResponses.txt" in the Users folder (one file for every
// pirate): after a line "<<BEGIN>>", each "<<NEW RECORD>>" is followed by the trigger, a line
// "PARTIAL MATCH=ON" or "PARTIAL MATCH=OFF", and the response; "<<END>>" ends the records.
struct AutoResponse {
    QString trigger;
    bool partial = false; // the trigger may stand anywhere in the tell; else the tell must equal it
    QString response;     // every "<PIRATENAME>" becomes the teller's name
    bool operator==(const AutoResponse&) const = default;
};

// The records of the file; a missing file, or one without "<<BEGIN>>", gives none. A record with
// an empty trigger or response, or another mode line, is skipped.
QList<AutoResponse> readAutoResponses(const QString& path);

// The replies to a tell's text from `teller`, one per matching record in file order; letter
// case is ignored.
QStringList autoResponsesTo(const QList<AutoResponse>& records, const QString& tellText,
                            const QString& teller);

} // namespace th
