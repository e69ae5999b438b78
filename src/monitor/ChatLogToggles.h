#pragma once

#include "monitor/ChatWindowGeometry.h"

#include <QObject>

#include <functional>

namespace th {

struct WindowSettings;

// The chat log viewer's three switches kept in Settings.txt: the layout (a strip or a column), the
// time stamps the channel logs put in front of a line, and the focus lock. A toggle changes the
// settings, has them written at once (`keep`) and tells changed(); the layout toggle also tells the
// place the window takes.
class ChatLogToggles : public QObject {
    Q_OBJECT

public:
    ChatLogToggles(WindowSettings& settings, std::function<void()> keep);

    bool horizontal() const;
    bool timeStamps() const;
    bool focusLock() const;
    // A click in the viewer hands the focus back to the game, unless the focus lock is on.
    bool handsBack() const { return !focusLock(); }

    // Where the viewer opens: the kept place, else the designed strip or the column as the layout
    // switch says. The layout switch follows the place taken.
    ChatWindowGeometry opening();

    // The layout toggle: the column at the screen's top left, or the strip under the main window
    // whose top left corner is `mainTopLeft`.
    void toggleLayout(const QPoint& mainTopLeft);
    void toggleTimeStamps();
    void toggleFocusLock();

signals:
    void changed();
    // The layout toggle moved the viewer to `place`.
    void placed(const ChatWindowGeometry& place);

private:
    void keep();

    WindowSettings& settings_;
    std::function<void()> keep_;
};

} // namespace th
