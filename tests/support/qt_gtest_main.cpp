// GoogleTest entry for the tests that need a Qt application: the offscreen platform with
// a screen large enough for the maximised window unless told otherwise, and one
// application for all cases.

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORVANI_OFFSCREEN_CONFIG);
    // What a test chooses (the language the window remembers) is kept apart from the
    // user's settings.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
