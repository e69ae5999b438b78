#pragma once

#include "core/PirateLists.h"
#include "windows/HotSpotPicture.h"

#include <QList>
#include <QString>

#include <optional>

namespace th {

// Where a view puts its list boxes: the narrow vessel column beside the icon strip, the main box
// at full height, or the upper and lower halves.
enum class ListPlace { VesselColumn, Full, Split };

// How the main window shows a list view. Colours are style sheet colours; a view without an
// upper list box has none.
struct ListViewStyle {
    QString tabPicture; // in Images/, 131 x 36
    QString title;
    const char* titleColour;
    const char* mainBackground;
    const char* mainText;
    const char* upperBackground;
    const char* upperText;
    ListPlace place;
};

const ListViewStyle& listViewStyle(ListView view);

// The five regions of the list view tabs, in hit-testing order.
QList<HotSpot> listViewHotSpots();
// The view a region is named after.
std::optional<ListView> listViewNamed(const QString& name);

} // namespace th
