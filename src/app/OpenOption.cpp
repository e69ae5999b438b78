/*
 * Turns the comma list of --open into a checked request and later carries it out on the main
 * window. Parsing looks the names up in one table and touches no window, so a bad list is turned
 * down before the program starts. Opening runs once the main window exists and returns notes to
 * print instead of failing.
 */
#include "OpenOption.h"

#include "windows/BootyManagerWindow.h"

#include <algorithm>

namespace th {

namespace {

struct Name {
    const char* name;
    std::optional<SideWindow> window;
    bool payment = false;
};

// "payment" shares the booty window and differs by its flag alone, so "booty,payment" makes two
// entries for one window.
const Name names[] = {
    {"chat", SideWindow::ChatLog},    {"crew", SideWindow::Crew},
    {"pirates", SideWindow::Pirates}, {"hearty", SideWindow::Hearty},
    {"damage", SideWindow::Damage},   {"planner", SideWindow::Planner},
    {"booty", SideWindow::Booty},     {"payment", SideWindow::Booty, true},
    {"options", SideWindow::Options}, {"help", SideWindow::Help},
    {"trainer", SideWindow::Trainer}, {"report", SideWindow::Report},
};

QString knownNames() {
    QStringList all;
    for (const Name& n : names) {
        all << QLatin1String(n.name);
    }
    return all.join(QStringLiteral(", "));
}

} // namespace

OpenRequest parseOpenNames(const QString& list) {
    OpenRequest request;
    for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // " Chat , CREW" gives chat and crew. A part made of blanks passes SkipEmptyParts and is
        // dropped below.
        const QString name = part.trimmed().toLower();
        if (name.isEmpty()) {
            continue;
        }
        const auto known = std::find_if(std::begin(names), std::end(names),
                                        [&name](const Name& n) { return name == n.name; });
        if (known == std::end(names)) {
            request.error = QStringLiteral("--open: unknown window \"%1\"; known: %2")
                                .arg(part.trimmed(), knownNames());
            // One unknown name voids the whole list: "chat,foo" leaves no windows, only the error.
            request.windows.clear();
            return request;
        }
        request.windows.append({name, known->window, known->payment});
    }
    return request;
}

QStringList openNamedWindows(MainWindow& window, const OpenRequest& request) {
    QStringList notes;
    for (const OpenRequest::Window& w : request.windows) {
        // The empty test comes first because the optional is dereferenced right after it.
        if (!w.window || !window.sideWindowAvailable(*w.window)) {
            notes << QStringLiteral("tallyhand: --open: the %1 window is not available yet")
                         .arg(w.name);
            continue;
        }
        window.openSideWindow(*w.window);
        if (w.payment) {
            auto* booty = qobject_cast<BootyManagerWindow*>(window.sideWindow(*w.window));
            if (!booty) {
                continue;
            }
            if (const Result<void, Refusal> opened = booty->openPayment(); !opened) {
                notes << QStringLiteral("tallyhand: --open: the payment window cannot open: ") +
                             opened.reason().text;
            }
        }
    }
    return notes;
}

} // namespace th
