#pragma once

#include "core/Prompter.h"
#include "voyage/Voyage.h"

namespace th {

// The confirmation panel of whichever voyage runs now, for the handlers that outlive a voyage
// (the conversation handlers, the web readers); nothing is shown while no voyage runs.
class CurrentPanel final : public Prompter {
public:
    void setVoyage(Voyage* voyage) { voyage_ = voyage; }

    void show(const Prompt& prompt) override {
        if (voyage_) {
            voyage_->prompter().show(prompt);
        }
    }
    void hide() override {
        if (voyage_) {
            voyage_->prompter().hide();
        }
    }
    void retext(const QString& actionCode, const QString& message) override {
        if (voyage_) {
            voyage_->prompter().retext(actionCode, message);
        }
    }

private:
    Voyage* voyage_ = nullptr;
};

} // namespace th
