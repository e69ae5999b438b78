#pragma once

#include "loader/LoaderPorts.h"

namespace th {

class MainWindowOpener;
class SignIn;
class SignInWindow;

// The loader's window side: progress and the end on the sign-in window, the rest on the main
// window.
class SignInLoaderWindows final : public LoaderWindows {
public:
    SignInLoaderWindows(SignInWindow& window, SignIn& signIn, MainWindowOpener& main)
        : window_(window), signIn_(signIn), main_(main) {}

    void showProgress(const QString& text) override;
    void createWindows() override;
    void showPirate(const PirateIdentity& identity) override;
    void resetVoyagePlanner() override;
    void showWindows() override;
    void finish() override;

private:
    SignInWindow& window_;
    SignIn& signIn_;
    MainWindowOpener& main_;
};

} // namespace th
