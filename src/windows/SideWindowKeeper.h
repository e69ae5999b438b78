#pragma once

#include "settings/WindowPlaces.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <functional>

class QWidget;

namespace th {

class KeptWindow;

// What the keeper does for one side window.
struct Keeping {
    // The name its place is remembered under; empty when the window keeps its place itself.
    QString name;
    // Its help page, a file of HelpProject; F1 opens it.
    QString helpPage;
};

// The behaviour every side window shares, given with one call a window: its place and size are
// remembered across runs and restored; a window with no remembered place opens where it places
// itself unless that covers the main window, the game's chat or another open window, in which
// case it opens at the nearest place that covers none of them; it is always brought
// wholly on screen, Escape closes it, F1 opens its help page, and every control without an
// accessible name gets one from its text, hint or name.
class SideWindowKeeper : public QObject {
    Q_OBJECT
public:
    struct Ports {
        WindowPlaces places;
        // Opens a help page (a file name of HelpProject).
        std::function<void(const QString& page)> help;
        // What a new window must not cover, on the desktop: the main window, the game's chat.
        std::function<QList<QRect>()> keepClear;
    };

    explicit SideWindowKeeper(Ports ports, QObject* parent = nullptr);

    // Keeps `window` from its first showing on; returns it.
    QWidget* keep(QWidget* window, const Keeping& keeping);

    // The windows kept and still open.
    QList<QWidget*> openWindows() const;

private:
    friend class KeptWindow;
    KeptWindow* watch(QWidget& window, const Keeping& keeping);
    void place(QWidget& window, const Keeping& keeping);
    void remember(const QWidget& window, const Keeping& keeping);

    Ports ports_;
    QList<QObject*> kept_;
    // The places of this run, also when no settings file keeps them.
    QHash<QString, QRect> placesThisRun_;
};

// Moves `window` wholly onto its screen, shrinking it only where it is larger than the screen.
void fitOnScreen(QWidget& window);

// Names every control of `window` that has no accessible name, from its text, hint or object
// name.
void nameControls(QWidget& window);

} // namespace th
