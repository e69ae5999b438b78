/*
 * Passes each new log line first to the state rules and then to the vessel-line handling, which
 * write into the shared Context and tell the view what to show. The first showing takes the same
 * path, so replayed history still fills in the state.
 */
#include "crew/ClientLogWatch.h"

#include "core/Context.h"
#include "core/OptionEntries.h"
#include "core/Prompter.h"
#include "crew/ClientLogRules.h"
#include "crew/NewShipPrompt.h"

namespace th {

namespace {
const QString notFound = QStringLiteral("not found");
} // namespace

ClientLogWatch::ClientLogWatch(Context& ctx, ClientLogView& view, Prompter& prompter)
    : ctx_(ctx), view_(view), prompter_(prompter) {}

void ClientLogWatch::restart() {
    file_.restart();
}

void ClientLogWatch::watch(bool firstShowing) {
    const QString& folder = ctx_.logs.yohohoFolder;
    if (folder.isEmpty() || folder == notFound) {
        return;
    }
    const std::optional<QStringList> lines = file_.readNewLines(folder);
    if (!lines) {
        return;
    }
    // The state is remembered before the loop, so several changes within one read are reported
    // once, and a state that ends where it began is reported as unchanged.
    VesselStatus& vessel = ctx_.vessel;
    const QString stateBefore = vessel.state;
    for (const QString& line : *lines) {
        applyClientLogLine(line, vessel, ctx_.chatQueue.escapeFirst);
        applyVesselLine(line, firstShowing);
    }
    if (firstShowing) {
        return;
    }
    if (!vessel.fighting()) {
        vessel.atlantis = false;
    }
    view_.showVesselState(vessel.state != stateBefore);
}

void ClientLogWatch::applyVesselLine(const QString& line, bool firstShowing) {
    const std::optional<VesselLine> seen = parseVesselLine(line);
    if (!seen) {
        return;
    }
    VesselStatus& vessel = ctx_.vessel;
    // The comparison has to come before lastShipName is overwritten below. The name is recorded
    // even when an open confirmation holds the prompt back, so the same vessel raises none later.
    if (!firstShowing && seen->name != vessel.lastShipName && !view_.confirmationShown()) {
        ctx_.options.pillage.set(pillageoption::autoPlank, false);
        ctx_.optionNotice.tell(OptionNotice::Change::Switches);
        vessel.shipAnnouncement = 0;
        prompter_.show(newShipPrompt());
    }
    vessel.lastShipName = seen->name;
    if (seen->crew != ctx_.ownCrew.name) {
        vessel.vesselCrewName = seen->crew;
        view_.vesselCrewNamed(seen->crew);
    }
    vessel.shipType = shipTypeForClass(ctx_.reference, seen->vesselClass, vessel.shipType);
    if (!firstShowing) {
        view_.shipSelected(vessel.shipType);
    }
}

} // namespace th
