/*
 * Builds the panel's questions as Prompt values and shows nothing itself. PanelActions::first
 * compares the code string in each with its own, so both sides must match letter for letter. For
 * the questions with two boxes, the order of the boxes decides which tick clears which list.
 */
#include "crew/PanelPrompts.h"

namespace th::panelprompts {

namespace {

const QString clearCaption = QStringLiteral("Clear");
const QString cancelCaption = QStringLiteral("Cancel");

Prompt areYouSure(const char* code, const char* listName) {
    return {QLatin1String(code),
            QStringLiteral("Are you sure you wish to remove all names from the %1 list Captain?")
                .arg(QLatin1String(listName)),
            clearCaption,
            cancelCaption,
            {}};
}

// Both boxes start unticked, so pressing "Clear" straight away empties neither list.
Prompt chooseLists(const char* code, const char* first, const char* second) {
    return {QLatin1String(code),
            QStringLiteral("Please select the lists to be cleared, Captain."),
            clearCaption,
            cancelCaption,
            {{QLatin1String(first), false}, {QLatin1String(second), false}}};
}

} // namespace

Prompt clearList(ListView view) {
    switch (view) {
    case ListView::Vessel:
        return areYouSure("CrewClear", "Crew");
    case ListView::Paycut:
        return areYouSure("PayCutClear", "Pay Cut");
    case ListView::Blacklist:
        return chooseLists("BlackListClear", "Black List", "Perm. Black List");
    case ListView::Goldlist:
        return areYouSure("GoldListClear", "Gold");
    case ListView::Crews:
        return chooseLists("CrewListsClear", "Crew Gold List", "Crew Black List");
    }
    // Reached only by a value outside the five views, which gets an empty Prompt.
    return {};
}

Prompt crewReload() {
    return {QStringLiteral("CrewReload"),
            QStringLiteral("Note : To reload your vessel crew list you need to be standing on the "
                           "vessel, out of puzzle mode. Press the continue button when ready."),
            QStringLiteral("Cont."),
            cancelCaption,
            {}};
}

// PanelActions has no branch for the code "Close", so answering a notice changes no data.
Prompt notice(const QString& text) {
    return {QStringLiteral("Close"), text, {}, QStringLiteral("Close"), {}};
}

} // namespace th::panelprompts
