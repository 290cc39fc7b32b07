#include <libmedia/FfmpegInitializer.h>

#include <gtest/gtest.h>

#include <memory>

extern "C" {
#include <libavutil/log.h>
}

TEST(CFfmpegInitializerTest, OnlyTheFirstGuardSetsFfmpegUp)
{
    auto first = std::make_unique<libmedia::CFfmpegInitializer>();
    EXPECT_EQ(av_log_get_level(), AV_LOG_QUIET);

    av_log_set_level(AV_LOG_INFO);
    auto second = std::make_unique<libmedia::CFfmpegInitializer>();
    EXPECT_EQ(av_log_get_level(), AV_LOG_INFO);
    first.reset();
    second.reset();

    // Once the last guard is gone, the next one sets FFmpeg up again.
    libmedia::CFfmpegInitializer again;
    EXPECT_EQ(av_log_get_level(), AV_LOG_QUIET);
}
