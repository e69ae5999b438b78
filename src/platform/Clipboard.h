#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace th {

// The desktop clipboard, text only.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // The clipboard's text, or nothing when it holds no text.
    virtual std::optional<QString> text() const = 0;
    // False when the clipboard could not be written.
    virtual bool setText(const QString& text) = 0;
    // How many times the text set last has been handed to a reader (another program pasting it,
    // or this one reading it back); -1 for a clipboard that cannot tell.
    virtual int handedOut() const { return -1; }
    // `listener` is called each time the text is handed out from then on (empty: no more calls),
    // possibly in the middle of answering the reader: defer work that may take a while. A
    // clipboard that cannot tell never calls it.
    virtual void setHandedOutListener(std::function<void()> /*listener*/) {}
};

} // namespace th
