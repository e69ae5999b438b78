/*
 * Holds the fixed tables behind the list view tabs: the look of each view, the clickable regions,
 * and the link from a region's name to its view. A click on a region yields its name,
 * listViewNamed turns that into a view, and listViewStyle then supplies the colours and layout.
 */
#include "windows/ListViewTabs.h"

namespace th {

const ListViewStyle& listViewStyle(ListView view) {
    // The enum value is used as the index, so the rows must stand in the order of ListView. The
    // main window takes a non-null upper background to mean two list boxes, so rows placed as
    // Split carry upper colours and the others have null.
    static const ListViewStyle styles[] = {
        {QStringLiteral("VesselTab.bmp"), QStringLiteral("Crew"), "white", "white", "black",
         nullptr, nullptr, ListPlace::VesselColumn},
        {QStringLiteral("PayCutTab.bmp"), QStringLiteral("Pay Cuts"), "lime", "#c0dcc0", "black",
         nullptr, nullptr, ListPlace::Full},
        {QStringLiteral("BlackTab.bmp"), QStringLiteral("Black List"), "silver", "black", "red",
         "black", "silver", ListPlace::Split},
        {QStringLiteral("GoldTab.bmp"), QStringLiteral("Gold List"), "yellow", "yellow", "black",
         nullptr, nullptr, ListPlace::Full},
        {QStringLiteral("CrewsTab.bmp"), QStringLiteral("Crews"), "#a6caf0", "black", "silver",
         "yellow", "black", ListPlace::Split},
    };
    return styles[static_cast<int>(view)];
}

// Coordinates are pixels of the tab picture. The names are keys for listViewNamed, so a name
// changed here must be changed there as well.
QList<HotSpot> listViewHotSpots() {
    return {
        HotSpot::polygon(QStringLiteral("Paycut"),
                         QStringLiteral("View pirates who should receive paycuts in the booty "
                                        "division."),
                         {{1.47, 15}, {51, 27.86}, {48.60, 32.81}, {0, 33}}),
        HotSpot::polygon(
            QStringLiteral("Blacklist"), QStringLiteral("View your black listed pirates."),
            {{33.69, 1.19}, {57, 21.77}, {51.87, 26}, {2, 12.92}, {2.47, 5.04}, {8.53, 1}}),
        HotSpot::polygon(QStringLiteral("Vessel"),
                         QStringLiteral("View all pirates aboard your current ship."),
                         {{35, 1}, {58.44, 22}, {65, 19.23}, {69.69, 21.60}, {95, 1.20}}),
        HotSpot::polygon(
            QStringLiteral("Goldlist"), QStringLiteral("View your gold listed pirates."),
            {{97.54, 1.19}, {74, 22.15}, {78.15, 26}, {128, 13.31}, {127.08, 3.12}, {122, 1}}),
        HotSpot::polygon(QStringLiteral("Crews"),
                         QStringLiteral("View your black and gold lists for crew names."),
                         {{130, 15}, {79, 27.92}, {80.42, 33.81}, {129.53, 34}}),
    };
}

// The comparison is case-sensitive, and an unknown name gives nullopt, which the main window
// ignores.
std::optional<ListView> listViewNamed(const QString& name) {
    static const std::pair<const char*, ListView> names[] = {{"Paycut", ListView::Paycut},
                                                             {"Blacklist", ListView::Blacklist},
                                                             {"Vessel", ListView::Vessel},
                                                             {"Goldlist", ListView::Goldlist},
                                                             {"Crews", ListView::Crews}};
    for (const auto& [text, view] : names) {
        if (name == QLatin1String(text)) {
            return view;
        }
    }
    return std::nullopt;
}

} // namespace th
