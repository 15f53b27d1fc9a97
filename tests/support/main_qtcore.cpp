#include <QCoreApplication>
#include <gtest/gtest.h>

// For tests of the Qt Multimedia sinks: with an application object, Qt takes its sound
// server connection down when the application ends, as in the program, instead of in the
// static destructors, where it could race its own PulseAudio thread at exit.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
