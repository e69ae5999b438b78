#pragma once

#include "platform/GameWindowLookup.h"

#include <QString>

namespace th {

// The game window as a title names it: the desktop's window titled `title`, read at each look-up
// so that it follows the title as it is set later; 0 when there is none or the title is empty.
class WindowByTitle final : public GameWindowLookup {
public:
    WindowByTitle(const WindowSystem& windows, const QString& title)
        : windows_(windows), title_(title) {}
    // The title is held by reference: it must outlive the look-up.
    WindowByTitle(const WindowSystem& windows, QString&& title) = delete;

    WindowId findGameWindow() const override {
        return title_.isEmpty() ? 0 : windows_.findByTitle(title_);
    }

private:
    const WindowSystem& windows_;
    const QString& title_;
};

} // namespace th
