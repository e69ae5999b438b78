/*
 * Types each message into the game's X11 window first and hands it to the printing typer only when
 * that succeeded, so a message that could not be typed prints nothing.
 */
#include "X11Typing.h"

#include "monitor/PatternTable.h"

namespace th::replay {

X11Typing::X11Typing(MessageTyper& printing, const PatternTable& patterns,
                     const OptionStore& options, ChatQueue& queue)
    : printing_(printing), patterns_(patterns), typer_(gameInput_, options, queue) {}

bool X11Typing::gameWindowPresent() const {
    typer_.setGameWindowTitle(patterns_.gameWindowTitle());
    return typer_.gameWindowPresent();
}

bool X11Typing::type(const QString& message) {
    typer_.setGameWindowTitle(patterns_.gameWindowTitle());
    return typer_.type(message) && printing_.type(message);
}

} // namespace th::replay
