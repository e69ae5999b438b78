#pragma once

#include "core/Prompter.h"

#include <optional>

namespace th {

// The confirmation panel as the voyage knows it: every prompt passes through here on its way to
// the panel that draws it, so the voyage knows which ActionCode is pending and what it says.
class PanelRecord final : public Prompter {
public:
    explicit PanelRecord(Prompter& display) : display_(display) {}

    void show(const Prompt& prompt) override;
    void hide() override;
    void retext(const QString& actionCode, const QString& message) override;

    // The prompt up now; nothing while the panel is hidden.
    const std::optional<Prompt>& shown() const { return shown_; }
    bool isUp() const { return shown_.has_value(); }
    // Counts the prompts shown, so an action can tell whether it raised a new one.
    int showings() const { return showings_; }

private:
    Prompter& display_;
    std::optional<Prompt> shown_;
    int showings_ = 0;
};

} // namespace th
