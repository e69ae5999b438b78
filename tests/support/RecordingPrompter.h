#pragma once

#include "core/Prompter.h"

#include <QList>

namespace th::test {

// Records the prompts shown on the main window's panel.
class RecordingPrompter final : public Prompter {
public:
    void show(const Prompt& prompt) override { shown.append(prompt); }
    QList<Prompt> shown;
};

} // namespace th::test
