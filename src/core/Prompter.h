#pragma once

#include <QList>
#include <QString>

namespace th {

// A question or notice for the main window's confirmation panel, named by its ActionCode.
struct Prompt {
    struct Box {
        QString caption;
        bool ticked = false;
    };
    QString actionCode;
    QString message;
    QString firstCaption;  // empty: the first button is hidden
    QString secondCaption; // empty: the second button is hidden
    QList<Box> boxes;      // the check box row; empty: hidden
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
