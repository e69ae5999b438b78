#pragma once

#include <QString>

#include <functional>

namespace th {

// What the officer is warned of in the main window's alert lines and panel (a black-listed or
// gold-listed pirate or crew, a request to board, a refused payment) also goes to the desktop
// when the program gives a sink: its notification service, so the warning reaches him while
// another window covers the alert lines. Tests and the replay leave it empty.
struct DesktopAlerts {
    std::function<void(const QString& summary, const QString& body)> sink;

    void raise(const QString& summary, const QString& body) const {
        if (sink) {
            sink(summary, body);
        }
    }
};

} // namespace th
