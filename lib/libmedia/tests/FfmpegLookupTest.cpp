/*
 * Checks how pixel formats, codecs and containers are looked up: a codec's own list of formats
 * decides when it has one, and a codec or container that is not found is reported as an error with
 * the text of its step.
 */
#include "FfmpegHolders.h"

#include <libmedia/MediaTypes.h>

#include "MediaFixtures.h"

#include <gtest/gtest.h>

using namespace libmedia;

TEST(FfmpegLookupTest, SelectPixelFormatPrefersTheWantedOne)
{
    const AVPixelFormat formats[] = {AV_PIX_FMT_YUVJ422P, AV_PIX_FMT_YUVJ420P, AV_PIX_FMT_NONE};
    AVCodec listed{};
    listed.pix_fmts = formats;
    EXPECT_EQ(SelectPixelFormat(&listed, AV_PIX_FMT_YUVJ420P), AV_PIX_FMT_YUVJ420P);
    // BGR24 is not in the list, so its first entry, YUVJ422P, is taken; a codec without a list
    // gives YUV420P instead.
    EXPECT_EQ(SelectPixelFormat(&listed, kPixelFormatBgr24), AV_PIX_FMT_YUVJ422P);
    const AVCodec unlisted{};
    EXPECT_EQ(SelectPixelFormat(&unlisted, kPixelFormatBgr24), kPixelFormatYuv420p);
    EXPECT_EQ(SelectPixelFormat(FindEncoder(AV_CODEC_ID_MJPEG), AV_PIX_FMT_YUVJ422P), AV_PIX_FMT_YUVJ422P);
}

TEST(FfmpegLookupTest, LookupsFailWithTheirStepsText)
{
    fixtures::ExpectMediaError([] { FindDecoder(AV_CODEC_ID_NONE); }, "find decoder");
    fixtures::ExpectMediaError([] { FindEncoder(AV_CODEC_ID_NONE); }, "find encoder");
    fixtures::ExpectMediaError([] { FindOutputFormat(L"no such container"); }, "find output format");
    EXPECT_STREQ(FindOutputFormat(L"matroska")->name, "matroska");
    EXPECT_STREQ(FindDecoder(AV_CODEC_ID_PCM_S16LE)->name, "pcm_s16le");
}
