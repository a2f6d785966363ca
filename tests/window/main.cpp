#include <QApplication>
#include <gtest/gtest.h>

#include "window/application.h"

namespace {

// What a desktop session may set to change how every Qt program looks or
// takes input: a scale, a style, a theme plugin, an input method. The tests
// see Qt as a fresh machine has it, whatever session they run in.
void forgetDesktopSession()
{
    for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                                 "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI",
                                 "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME", "QT_IM_MODULE"})
        qunsetenv(variable);
}

} // namespace

// One QApplication for every window test. The tests run without a display;
// listing them at build time must not need one either.
int main(int argc, char** argv)
{
    forgetDesktopSession();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(cadrelle::ApplicationTitle));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
