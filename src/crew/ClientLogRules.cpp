/*
 * Turns single lines of the client's log into facts about the vessel. One function moves the
 * vessel state and two flags by searching the line for fixed phrases, one cuts the name, crew and
 * class out of a vessel line, and one maps that class to a ship type through the reference data.
 * They keep nothing between calls; what must last lives in the caller's objects.
 */
#include "crew/ClientLogRules.h"

#include "core/VesselStatus.h"

namespace th {

namespace {

const QString onLand = QStringLiteral("onland");
const QString sailing = QStringLiteral("sailing");
const QString inBattle = QStringLiteral("inbattle");
const QString grappled = QStringLiteral("grappled");

bool has(const QString& line, const char* text) {
    return line.contains(QLatin1String(text));
}

// Counted from the first letter of "Got vessel object". That phrase has 17 characters, so seven
// more are skipped before the name.
constexpr int vesselNameOffset = 24;

} // namespace

void applyClientLogLine(const QString& line, VesselStatus& vessel, bool& escapeFirst) {
    QString& state = vessel.state;
    if (has(line, "Setting place view com.threerings.yohoho.island.client.IslandScenePanel") ||
        has(line, "Setting place view com.threerings.yohoho.client.YoScenePanel") ||
        has(line, "Setting place view com.threerings.yohoho.frontage.port.client.PortPanel") ||
        has(line, "Setting playing mode com.threerings.yohoho.roister.client.PlayingMode")) {
        state = onLand;
    }
    // With the Atlantis flag up, this view and the duty puzzles below leave the state alone. The
    // SailingMode and bee-lining rules have no such guard.
    if (has(line, "Setting place view com.threerings.yohoho.sea.vessel.client.VesselScenePanel") &&
        !vessel.atlantis) {
        state = sailing;
    }
    if (has(line, "Setting playing mode com.threerings.yohoho.sea.client.SailingMode")) {
        state = sailing;
    }
    if (has(line, "Setting place view com.threerings.yohoho.puzzle.duty") && !vessel.atlantis) {
        state = sailing;
    }
    if (has(line, "yohoho.sea: Bee lining vessel")) {
        state = sailing;
    }
    if (has(line, "yohoho.sea.skirmish:")) {
        state = inBattle;
    }
    if ((has(line, "Setting place view com.threerings.yohoho.puzzle.sword.SwordPanel") ||
         has(line, "Setting place view com.threerings.yohoho.puzzle.boxing.client.BoxingPanel")) &&
        state != onLand) {
        state = grappled;
    }
    // Must follow the general skirmish rule: "yohoho.sea.skirmish: Skirmish did finish." matches
    // that one too, so the state becomes inbattle there and onland here.
    if (has(line, "yohoho.sea.skirmish: Skirmish did finish.") ||
        has(line, "yohoho.sea.skirmish: Skirmish did shutdown.")) {
        state = onLand;
    }
    // The old flag is dropped before the monster names are tested, so a line naming one raises it
    // whatever the state. A flag that survives then forces inbattle over what the rules above
    // chose.
    if (!vessel.fighting()) {
        vessel.atlantis = false;
    }
    // The Atlantis sea monsters.
    if (has(line, "Triketos") || has(line, "Gorgonyx") || has(line, "Archelon")) {
        vessel.atlantis = true;
    }
    if (vessel.atlantis) {
        state = inBattle;
    }
    if (has(line, "INFO: Entering game")) {
        escapeFirst = true;
    }
    if (has(line, "yohoho: Popped com.threerings")) {
        escapeFirst = false;
    }
}

std::optional<VesselLine> parseVesselLine(const QString& line) {
    const qsizetype p = line.indexOf(QLatin1String("Got vessel object"));
    if (p < 0) {
        return std::nullopt;
    }
    VesselLine vessel;
    // If the text from here is "Gull (7, Mates, sloop)", the parenthesis is at 5, giving "Gull "
    // and, less its blank, "Gull". The commas at 7 and 14 enclose "Mates", and "sloop" runs from
    // 16 to the closing parenthesis. The + 2 steps over a comma and its blank. Without the first
    // comma, crew and class stay empty.
    const qsizetype start = p + vesselNameOffset;
    qsizetype at = line.indexOf(u'(', start);
    // Less the blank before the parenthesis (or the last character of the line).
    vessel.name = line.mid(start, at < 0 ? -1 : at - start);
    vessel.name.chop(1);
    if (at < 0) {
        return vessel;
    }
    at = line.indexOf(u',', at);
    if (at < 0) {
        return vessel;
    }
    const qsizetype crewStart = at + 2;
    at = line.indexOf(u',', crewStart);
    vessel.crew = line.mid(crewStart, at < 0 ? -1 : at - crewStart);
    if (at < 0) {
        return vessel;
    }
    const qsizetype classStart = at + 2;
    at = line.indexOf(u')', classStart);
    vessel.vesselClass = line.mid(classStart, at < 0 ? -1 : at - classStart);
    return vessel;
}

QString shipTypeForClass(const ReferenceData& reference, const QString& vesselClass,
                         const QString& current) {
    QString type = current;
    if (vesselClass.isEmpty()) {
        return type;
    }
    // Slots count from 1. The loop does not stop at a match, so with codes "a" and "ab" the class
    // "abc" takes the type of whichever slot comes later.
    for (int slot = 1; slot <= ReferenceData::shipSlots; ++slot) {
        const QString name = reference.shipField(slot, 1);
        const QString code = reference.shipField(slot, 2);
        // A slot without a class code would match every vessel.
        if (!name.isEmpty() && !code.isEmpty() && vesselClass.startsWith(code)) {
            type = name;
        }
    }
    return type;
}

} // namespace th
