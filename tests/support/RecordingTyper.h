#pragma once

#include "bridge/MessageTyper.h"

#include <QStringList>

namespace th::test {

// Remembers every message handed over for typing, exactly as it was queued.
class RecordingTyper final : public MessageTyper {
public:
    bool gameWindowPresent() const override { return present; }
    void type(const QString& message) override { typed << message; }

    QStringList typed;
    bool present = true;
};

} // namespace th::test
