#pragma once

#include "platform/Clipboard.h"

namespace th {

// The system clipboard through QClipboard (needs a QGuiApplication). Under X11 the program owns
// the selection after setText(), so its event loop must run while another window pastes.
class QtClipboard final : public Clipboard {
public:
    std::optional<QString> text() const override;
    bool setText(const QString& text) override;
};

} // namespace th
