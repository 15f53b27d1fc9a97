#include "platform/cdio/moduleaudiosink.h"
#include "support/mapped.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace vantrak {
namespace {

using test::mapped;

class ModuleAudioSinkTest : public testing::Test {
protected:
    std::filesystem::path folder
        = std::filesystem::temp_directory_path() / ("vantrak-module-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

// Without its module the sink plays nothing and says why: the module, not the sound server.
TEST_F(ModuleAudioSinkTest, AMissingOrBrokenModuleRefusesEveryStartAndSaysWhy)
{
    {
        ModuleAudioSink sink({ folder });
        EXPECT_FALSE(sink.start());
        EXPECT_FALSE(sink.start());
        EXPECT_EQ(sink.refusal(), "its sound module vantrak-audio.so is missing");
        EXPECT_EQ(sink.writableBytes(), 0);
        EXPECT_EQ(sink.playedFrames(), 0);
        EXPECT_FALSE(sink.failed());
        sink.stop();
    }
    std::ofstream(folder / ModuleAudioSink::kModuleName) << "not a shared object";
    ModuleAudioSink sink({ folder / "elsewhere", folder });
    sink.prepare();
    EXPECT_FALSE(sink.start());
    EXPECT_TRUE(sink.refusal().starts_with("its sound module could not be loaded ("))
        << sink.refusal();
}

// The module the build makes beside the program: loading it is what brings Qt Multimedia in,
// and its sink starts when a sound server answers, else refuses with no reason of its own.
TEST(ModuleAudioSink, LoadsTheBuiltModuleOnlyWhenPrepared)
{
    ModuleAudioSink sink({ VANTRAK_AUDIO_MODULE_BUILD_DIR });
    EXPECT_FALSE(mapped(ModuleAudioSink::kModuleName)) << "loaded before it was asked for";
    sink.prepare();
    EXPECT_TRUE(mapped(ModuleAudioSink::kModuleName));
    EXPECT_EQ(sink.refusal(), "");
    // Without a sound server the start fails with no reason of the module's own: the fallback
    // tells that no server answers.
    if (sink.start()) {
        EXPECT_GT(sink.writableBytes(), 0);
        sink.stop();
    }
    EXPECT_EQ(sink.refusal(), "");
}

} // namespace
} // namespace vantrak
