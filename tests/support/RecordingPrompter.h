#pragma once

#include "core/Prompter.h"

#include <QStringList>

namespace th::test {

// The confirmation panel: every prompt shown, what is up now (an empty code while hidden) and
// every new message the prompt up was given.
class RecordingPrompter final : public Prompter {
public:
    void show(const Prompt& prompt) override {
        shown << prompt;
        showing = prompt.actionCode;
    }
    void hide() override { showing.clear(); }
    void retext(const QString& actionCode, const QString& message) override {
        if (actionCode == showing) {
            retexts << message;
        }
    }

    QStringList codes() const {
        QStringList out;
        for (const Prompt& p : shown) {
            out << p.actionCode;
        }
        return out;
    }

    QStringList messages() const {
        QStringList out;
        for (const Prompt& p : shown) {
            out << p.message;
        }
        return out;
    }

    QList<Prompt> shown;
    QString showing;
    QStringList retexts;
};

} // namespace th::test
