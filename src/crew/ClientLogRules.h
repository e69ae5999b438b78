#pragma once

#include "core/ReferenceData.h"

#include <QString>

#include <optional>

namespace th {

struct VesselStatus;

// The vessel the pirate stands on, as a "Got vessel object" line of the client's log names it.
struct VesselLine {
    QString name;
    QString crew;
    QString vesselClass;
};

// Applies one line of the game client's technical log: the vessel state, the Atlantis flag and
// the escape-first flag. The rules are tested in a fixed order and later rules win.
void applyClientLogLine(const QString& line, VesselStatus& vessel, bool& escapeFirst);

// The vessel named by a "Got vessel object" line, or none for other lines. The name starts 24
// characters after that phrase and runs to the blank before the next "("; then come the crew
// and the vessel class: "… (…, <crew>, <class>)". A missing "(", "," or ")" lets the part run to
// the end of the line.
std::optional<VesselLine> parseVesselLine(const QString& line);

// The ship type (field 1) of the last named slot whose class code (field 2) begins the vessel
// class; `current` when none does or the class is empty.
QString shipTypeForClass(const ReferenceData& reference, const QString& vesselClass,
                         const QString& current);

} // namespace th
