#pragma once

#include "platform/Clipboard.h"

namespace th::test {

// A clipboard in memory. `ignoredWrites` makes the next writes vanish as a busy clipboard would.
class FakeClipboard final : public Clipboard {
public:
    std::optional<QString> text() const override { return content; }
    bool setText(const QString& text) override {
        ++writes;
        if (ignoredWrites > 0) {
            --ignoredWrites;
            return false;
        }
        content = text;
        return true;
    }

    std::optional<QString> content;
    int ignoredWrites = 0;
    int writes = 0;
};

} // namespace th::test
