#include "platform/ui/svg/qtsvgdrawer.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Widget tests run on the offscreen platform with a private runtime and configuration
// directory, so they neither need a display nor touch the developer's own settings.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    QDir(home.path()).mkpath("runtime");
    QFile::setPermissions(home.filePath("runtime"),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", home.filePath("runtime").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toLocal8Bit());
    // The catalogue files live in the working directory: each run starts with none.
    QDir::setCurrent(home.path());

    QApplication app(argc, argv);
    // Pictures are drawn with the drawer linked in: the module lies beside the program only.
    static const vantrak::QtSvgDrawer drawer;
    vantrak::UseSvgDrawer(&drawer);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
