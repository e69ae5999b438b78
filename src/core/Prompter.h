#pragma once

#include "core/MessageButtons.h"

#include <QList>
#include <QString>

namespace th {

// A question or notice for the main window's confirmation panel, named by its ActionCode: the
// message with the captions of its first and second button, and the check box row.
struct Prompt : MessageButtons {
    struct Box {
        QString caption;
        bool ticked = false;
    };

    Prompt() = default;
    // An empty caption hides its button.
    Prompt(QString code, QString text, QString first, QString second, QList<Box> row = {})
        : MessageButtons{std::move(text), {std::move(first), std::move(second)}},
          actionCode(std::move(code)), boxes(std::move(row)) {}

    QString actionCode;
    QList<Box> boxes; // empty: hidden
};

// Shows prompts on the confirmation panel; the panel's buttons then act on the ActionCode.
class Prompter {
public:
    virtual ~Prompter() = default;
    virtual void show(const Prompt& prompt) = 0;
    // Closes the panel when a running entertainment ends by itself.
    virtual void hide() {}
    // While the prompt with this ActionCode is up, its message becomes `message`; the buttons and
    // the check boxes stay as they are.
    virtual void retext(const QString& /*actionCode*/, const QString& /*message*/) {}
};

} // namespace th
