#include "platform/processend.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

int RunTests(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace

// For the tests of the drive, the sinks and the export: the drive's thread runs a Qt event
// loop, which needs an application object, and the program ends as Vantrak does, past Qt
// Multimedia's static teardown.
int main(int argc, char** argv)
{
    vantrak::EndProcess(RunTests(argc, argv));
}
