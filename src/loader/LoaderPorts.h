#pragma once

#include "core/Context.h"

#include <QString>

namespace th {

// The window side of loading a pirate: the sign-in window's progress label, the main window and
// the chat log window. Headless runs have none.
class LoaderWindows {
public:
    virtual ~LoaderWindows() = default;
    // The sign-in panel shows only this label, the rest of the window disabled and repainted.
    virtual void showProgress(const QString& text) = 0;
    // The main window and the chat log window, made but not shown yet.
    virtual void createWindows() = 0;
    // The main window's pirate name label and "of <ocean>".
    virtual void showPirate(const PirateIdentity& identity) = 0;
    // The voyage planner's five inputs back to "0" and its ship choice to the first ship.
    virtual void resetVoyagePlanner() = 0;
    // The main and chat log windows shown, the sign-in panel hidden and its window enabled, the
    // theme music stopped.
    virtual void showWindows() = 0;
    // The sign-in window moved 1000 pixels above the screen.
    virtual void finish() = 0;
};

} // namespace th
