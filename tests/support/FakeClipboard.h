#pragma once

#include "platform/Clipboard.h"

namespace th::test {

// A clipboard in memory. `ignoredWrites` makes the next writes vanish as a busy clipboard would.
// With `tells` it counts the game fetching its text, which a test plays by handOut().
class FakeClipboard final : public Clipboard {
public:
    std::optional<QString> text() const override { return content; }
    bool setText(const QString& text) override {
        ++writes;
        handed_ = 0;
        if (ignoredWrites > 0) {
            --ignoredWrites;
            return false;
        }
        content = text;
        return true;
    }
    int handedOut() const override { return tells ? handed_ : -1; }
    void setHandedOutListener(std::function<void()> listener) override {
        listener_ = std::move(listener);
    }
    // Another program pastes the text.
    void handOut() {
        ++handed_;
        if (tells && listener_) {
            listener_();
        }
    }

    std::optional<QString> content;
    int ignoredWrites = 0;
    int writes = 0;
    bool tells = false;

private:
    int handed_ = 0;
    std::function<void()> listener_;
};

} // namespace th::test
