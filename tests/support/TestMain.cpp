// Test entry: a Qt application object for every test binary (QNetworkAccessManager, QTimer and
// the clipboard need one). Widget tests run on the offscreen platform, so they never take the
// focus from an X11 test typing on the shared display; X11 tests use the display when there is
// one (and fall back to offscreen for test discovery at build time).
#include <gtest/gtest.h>

#ifdef TALLYHAND_TEST_GUI
#include <QApplication>
#else
#include <QCoreApplication>
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
#ifdef TALLYHAND_TEST_GUI
#ifdef TALLYHAND_TEST_X11
    const bool offscreen = qEnvironmentVariableIsEmpty("DISPLAY");
#else
    const bool offscreen = true;
#endif
#ifdef TALLYHAND_TEST_SCALE
    // A scaled desktop: Qt's pixels are TALLYHAND_TEST_SCALE device pixels of a screen as large.
    qputenv("QT_SCALE_FACTOR", TALLYHAND_TEST_SCALE);
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TALLYHAND_TEST_SCREEN);
#endif
    if (offscreen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
