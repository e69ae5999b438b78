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
    int handedOut() const override { return handedOut_ ? *handedOut_ : -1; }

private:
    // Counted by the text's own data object, which the clipboard may outlive.
    std::shared_ptr<int> handedOut_;
};

} // namespace th
