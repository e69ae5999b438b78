#pragma once

#include "platform/Clipboard.h"

#include <memory>

namespace th {

// The system clipboard through QClipboard (needs a QGuiApplication). Under X11 the program owns
// the selection after setText(), so its event loop must run while another window pastes.
class QtClipboard final : public Clipboard {
public:
    std::optional<QString> text() const override;
    bool setText(const QString& text) override;
    int handedOut() const override { return handedOut_ ? handedOut_->count : -1; }
    void setHandedOutListener(std::function<void()> listener) override {
        listener_->listener = std::move(listener);
    }

    // How often the text set last was handed out, and whom to tell.
    struct Counter {
        int count = 0;
    };
    struct Listener {
        std::function<void()> listener;
    };

private:
    // Both kept by the text's own data object, which the clipboard may outlive.
    std::shared_ptr<Counter> handedOut_;
    std::shared_ptr<Listener> listener_ = std::make_shared<Listener>();
};

} // namespace th
