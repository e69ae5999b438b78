/*
 * Records each prompt change before passing it on to the display.
 */
#include "voyage/PanelRecord.h"

namespace th {

void PanelRecord::show(const Prompt& prompt) {
    shown_ = prompt;
    ++showings_;
    display_.show(prompt);
}

void PanelRecord::hide() {
    shown_.reset();
    display_.hide();
}

void PanelRecord::retext(const QString& actionCode, const QString& message) {
    // A text meant for another prompt, or one that changes nothing, never reaches the display.
    if (!shown_ || shown_->actionCode != actionCode || shown_->message == message) {
        return;
    }
    shown_->message = message;
    display_.retext(actionCode, message);
}

} // namespace th
