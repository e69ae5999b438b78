/*
 * Passes the loader's steps on to the sign-in window and the main window's opener; both, and the
 * sign-in, are held by reference and must outlive it.
 */
#include "SignInLoaderWindows.h"

#include "MainWindowOpener.h"

#include "settings/SignIn.h"
#include "windows/SignInWindow.h"

namespace th {

void SignInLoaderWindows::showProgress(const QString& text) {
    window_.showProgress(text);
}

void SignInLoaderWindows::createWindows() {
    main_.create();
    // Set only after create() has returned.
    window_.setChatWindowCreated(true);
}

void SignInLoaderWindows::showPirate(const PirateIdentity& identity) {
    main_.showPirate(identity);
}

void SignInLoaderWindows::resetVoyagePlanner() {
    main_.resetVoyagePlanner();
}

void SignInLoaderWindows::showWindows() {
    main_.show();
    window_.endProgress();
    signIn_.stopMusic();
}

void SignInLoaderWindows::finish() {
    window_.putAway();
}

} // namespace th
