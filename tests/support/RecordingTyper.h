#pragma once

#include "bridge/MessageTyper.h"

#include <QStringList>

namespace th::test {

// Remembers every message handed over for typing, exactly as it was queued. Typing ends at once
// unless `holding` is set: then it ends when the test calls finish().
class RecordingTyper final : public MessageTyper {
public:
    bool gameWindowPresent() const override { return present; }
    void type(const QString& message, Done done) override {
        if (!focusTaken) {
            done(false);
            return;
        }
        typed << message;
        if (holding) {
            pending_ = std::move(done);
        } else {
            done(true);
        }
    }
    // Ends the message held; `typed` false: it turned out not typed after all.
    void finish(bool wasTyped = true) {
        if (Done done = std::exchange(pending_, {})) {
            if (!wasTyped) {
                typed.removeLast();
            }
            done(wasTyped);
        }
    }

    QStringList typed;
    bool present = true;
    // False: the game window is there but will not take the focus, so nothing gets typed.
    bool focusTaken = true;
    bool holding = false;

private:
    Done pending_;
};

} // namespace th::test
