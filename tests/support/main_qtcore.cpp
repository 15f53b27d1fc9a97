#include <QCoreApplication>
#include <gtest/gtest.h>

// For the tests of the drive and the sinks: the drive's thread runs a Qt event loop, which
// needs an application object, and with one that lives as long as the program, Qt takes its
// sound server connection down in order when the program ends, as in Vantrak itself, instead
// of racing its own PulseAudio thread in the static destructors.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
