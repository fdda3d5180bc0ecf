// Runs the window tests in a Qt application on the headless platform, with the
// program's fonts and style.

#include "platform/application.h"
#include "platform/style_manager.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORVANI_OFFSCREEN_CONFIG);
    Application application(argc, argv);
    application.Initialize();
    TrySetStyle("Aqua Light Slate");
    return RUN_ALL_TESTS();
}
