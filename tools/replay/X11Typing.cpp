/*
 * Types a message into the real game window, blocks in a nested event loop until the outcome is
 * known, then hands it to the printing typer only if it was typed.
 */
#include "X11Typing.h"

#include "monitor/PatternTable.h"

#include <QEventLoop>

#include <optional>

namespace th::replay {

X11Typing::X11Typing(MessageTyper& printing, const PatternTable& patterns,
                     const OptionStore& options, ChatQueue& queue)
    : printing_(printing), game_(windows_, patterns.gameWindowTitle()),
      typer_(gameInput_, game_, options, queue) {}

bool X11Typing::gameWindowPresent() const {
    return typer_.gameWindowPresent();
}

void X11Typing::type(const QString& message, Done done) {
    std::optional<bool> typed;
    QEventLoop loop;
    typer_.type(message, [&](bool wasTyped) {
        typed = wasTyped;
        loop.quit();
    });
    // A callback run inside type() quits a loop not yet started, so exec() would never return.
    if (!typed) {
        loop.exec();
    }
    if (*typed) {
        printing_.type(message, std::move(done));
    } else {
        done(false);
    }
}

} // namespace th::replay
