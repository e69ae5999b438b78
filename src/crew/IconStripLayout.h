#pragma once

#include <QList>

#include <optional>

namespace th {

class PirateTable;
struct Context;

// Where the vessel list's icons go on the strip canvas: a row background per icon line and the
// pictures of the icon list (Images/Icons.png) with their top-left corners.
struct IconStripLayout {
    static constexpr int canvasWidth = 171;
    static constexpr int canvasHeight = 2791;
    static constexpr int rowHeight = 14;
    static constexpr int rowBackgroundX = 1;

    struct Icon {
        int picture = 0;
        int x = 0;
        int y = 0;
        bool operator==(const Icon&) const = default;
    };

    QList<int> rowTops;
    QList<Icon> icons;
};

// Top of row i on the canvas.
constexpr int iconRowTop(int row) {
    return IconStripLayout::rowHeight * row + 3;
}

// The vessel list row a press at `y` pixels down the strip lands on, with `topRow` the list's first
// shown row and `rows` its entries; nothing above the first row or below the last. The strip is
// drawn two pixels lower than the list, whose rows are `rowHeight` pixels high.
std::optional<int> iconStripRowAt(int y, int topRow, int rows, int rowHeight);

// Lays the strip out from the icon code lines and the vessel list (line k with entry k): the crew
// rank picture (coloured by own crew, the vessel's crew or another crew), the stats-waiting
// marker and the code's slot pictures. Empty unless the Vessel view is shown; rows that do not
// fit on the canvas are left out.
IconStripLayout layOutIconStrip(const Context& ctx, const PirateTable& table);

} // namespace th
