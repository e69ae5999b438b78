#pragma once

#include "bridge/MessageTyper.h"

#include <QStringList>

namespace th::test {

// Remembers every message handed over for typing, exactly as it was queued.
class RecordingTyper final : public MessageTyper {
public:
    bool gameWindowPresent() const override { return present; }
    bool type(const QString& message) override {
        if (!focusTaken) {
            return false;
        }
        typed << message;
        return true;
    }

    QStringList typed;
    bool present = true;
    // False: the game window is there but will not take the focus, so nothing gets typed.
    bool focusTaken = true;
};

} // namespace th::test
