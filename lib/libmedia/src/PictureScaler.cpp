#include "PictureScaler.h"

#include <libmedia/Exception.h>

namespace libmedia {

int GetPictureSize(int format, int width, int height)
{
    const int size = av_image_get_buffer_size(static_cast<AVPixelFormat>(format), width, height, 1);
    if (size < 0)
        throw CException(L"get picture size");
    return size;
}

CScaleContextFfmpeg::CScaleContextFfmpeg(int inWidth, int inHeight, int inFormat, int outWidth, int outHeight,
                                         int outFormat)
    : context_(sws_getContext(inWidth, inHeight, static_cast<AVPixelFormat>(inFormat), outWidth, outHeight,
                              static_cast<AVPixelFormat>(outFormat), SWS_FAST_BILINEAR, nullptr, nullptr, nullptr)),
      inHeight_(inHeight), outHeight_(outHeight)
{
    if (!context_)
        throw CException(L"create scale context");
}

CScaleContextFfmpeg::~CScaleContextFfmpeg()
{
    sws_freeContext(context_);
}

void CScaleContextFfmpeg::Scale(const std::uint8_t* const input[], const int inputStrides[],
                                std::uint8_t* const output[], const int outputStrides[])
{
    if (sws_scale(context_, input, inputStrides, 0, inHeight_, output, outputStrides) != outHeight_)
        throw CException(L"scale frame");
}

CPictureScaler::CPictureScaler(int inWidth, int inHeight, int inFormat, int outWidth, int outHeight, int outFormat)
    : context_(inWidth, inHeight, inFormat, outWidth, outHeight, outFormat), inWidth_(inWidth), inHeight_(inHeight),
      inFormat_(inFormat), outWidth_(outWidth), outHeight_(outHeight), outFormat_(outFormat),
      inSize_(GetPictureSize(inFormat, inWidth, inHeight)), outSize_(GetPictureSize(outFormat, outWidth, outHeight))
{
}

void CPictureScaler::FillOutput(std::uint8_t* output, std::uint8_t* planes[4], int strides[4]) const
{
    av_image_fill_arrays(planes, strides, output, static_cast<AVPixelFormat>(outFormat_), outWidth_, outHeight_, 1);
}

void CPictureScaler::Scale(const std::uint8_t* input, std::uint8_t* output)
{
    std::uint8_t* inPlanes[4] = {};
    int inStrides[4] = {};
    av_image_fill_arrays(inPlanes, inStrides, input, static_cast<AVPixelFormat>(inFormat_), inWidth_, inHeight_, 1);
    std::uint8_t* outPlanes[4] = {};
    int outStrides[4] = {};
    FillOutput(output, outPlanes, outStrides);
    context_.Scale(inPlanes, inStrides, outPlanes, outStrides);
}

void CPictureScaler::Scale(const AVFrame& input, std::uint8_t* output)
{
    std::uint8_t* outPlanes[4] = {};
    int outStrides[4] = {};
    FillOutput(output, outPlanes, outStrides);
    context_.Scale(input.data, input.linesize, outPlanes, outStrides);
}

} // namespace libmedia
