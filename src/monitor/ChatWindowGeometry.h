#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

namespace th {

// Where the chat log viewer stands and how its two panels share it, as kept in the fourth line of
// Settings.txt: twelve numbers, each followed by "^" (window top, left, width, height; the tab
// panel's four; the log panel's four). Sizes are the window's inner (client) sizes.
struct ChatWindowGeometry {
    static constexpr int tabPanelWidth = 181;
    static constexpr int tabPanelHeight = 89;

    QRect window;
    QRect tabPanel;
    QRect logPanel;

    // The log panel stands right of the tabs; otherwise below them.
    bool horizontal() const { return logPanel.left() != 0; }

    // The kept line; nothing for "XX", an empty line or one without twelve whole numbers.
    static std::optional<ChatWindowGeometry> parse(const QString& line);
    QString format() const;

    // The strip along the bottom of the screen the window is designed as.
    static ChatWindowGeometry designed();
    // The layout toggle: a column at the screen's top left, or a strip under the main window.
    static ChatWindowGeometry vertical();
    static ChatWindowGeometry horizontalBelow(const QPoint& mainTopLeft);
};

} // namespace th
