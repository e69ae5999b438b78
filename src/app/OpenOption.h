#pragma once

#include "windows/MainWindow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace th {

// The side windows `tallyhand --open NAMES` opens after the sign-in, as if their buttons were
// pressed: a comma list of chat, crew, pirates, hearty, damage, planner, booty, payment, options,
// help and trainer.
struct OpenRequest {
    struct Window {
        QString name;
        std::optional<SideWindow> window; // nothing: a known name without a window of its own
        // "payment": the booty manager, then its "Pay" for the items owed.
        bool payment = false;
    };
    QList<Window> windows;
    // Set for a name that is none of the known ones.
    QString error;
};

OpenRequest parseOpenNames(const QString& list);

// Opens the named windows; the notes to print for names whose window does not exist yet, or
// (payment) cannot open now, saying why.
QStringList openNamedWindows(MainWindow& window, const OpenRequest& request);

} // namespace th
