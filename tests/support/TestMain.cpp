// Test entry: a Qt application object for every test binary (QNetworkAccessManager, QTimer and
// the clipboard need one). Widget tests default to the offscreen platform so they also run where
// no display is set, including test discovery at build time.
#include <gtest/gtest.h>

#ifdef TALLYHAND_TEST_GUI
#include <QApplication>
#else
#include <QCoreApplication>
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
#ifdef TALLYHAND_TEST_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
