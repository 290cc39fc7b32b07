/*
 * Converts pictures between two fixed sizes and formats with swscale. A packed input is first
 * copied into the object's padded input frame, while a decoded frame is used directly; both then
 * go through ScaleInto, which scales into the padded output frame and packs the result for the
 * caller. The two frames are reused by later calls, so one object serves one call at a time.
 */
#include "PictureScaler.h"

#include <libmedia/Exception.h>

namespace libmedia {

int GetPictureSize(int format, int width, int height)
{
    // The last argument is the row alignment; 1 means no padding, so a BGR24 picture of 3 by 2
    // takes 18 bytes.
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
    // The whole picture is passed as one slice starting at row 0, so a full conversion returns the
    // output height.
    if (sws_scale(context_, input, inputStrides, 0, inHeight_, output, outputStrides) != outHeight_)
        throw CException(L"scale frame");
}

namespace {

/// Gives `frame` padded, aligned buffers for a picture of that size and format.
void AllocateFrame(AVFrame& frame, int width, int height, int format)
{
    // Size and format must be set first, because av_frame_get_buffer computes the planes from
    // them. Its 0 lets FFmpeg choose the alignment for the processor.
    frame.width = width;
    frame.height = height;
    frame.format = format;
    if (av_frame_get_buffer(&frame, 0) < 0)
        throw CException(L"alloc frame buffer");
}

} // namespace

CPictureScaler::CPictureScaler(int inWidth, int inHeight, int inFormat, int outWidth, int outHeight, int outFormat)
    : context_(inWidth, inHeight, inFormat, outWidth, outHeight, outFormat), inWidth_(inWidth), inHeight_(inHeight),
      inFormat_(inFormat), outWidth_(outWidth), outHeight_(outHeight), outFormat_(outFormat),
      inSize_(GetPictureSize(inFormat, inWidth, inHeight)), outSize_(GetPictureSize(outFormat, outWidth, outHeight))
{
    AllocateFrame(*in_.Get(), inWidth, inHeight, inFormat);
    AllocateFrame(*out_.Get(), outWidth, outHeight, outFormat);
}

void CPictureScaler::ScaleInto(const std::uint8_t* const planes[], const int strides[], std::uint8_t* output)
{
    context_.Scale(planes, strides, out_->data, out_->linesize);
    // Rows are copied one by one without their padding; `output` must have room for outSize_
    // bytes.
    if (av_image_copy_to_buffer(output, outSize_, out_->data, out_->linesize, static_cast<AVPixelFormat>(outFormat_),
                                outWidth_, outHeight_, 1) < 0)
        throw CException(L"scale frame");
}

void CPictureScaler::Scale(const std::uint8_t* input, std::uint8_t* output)
{
    const std::uint8_t* planes[4] = {};
    int strides[4] = {};
    // Only computes pointers and strides into the caller's memory, hence the const_cast. A packed
    // YUV420P picture of 4 by 2 gets planes at offsets 0, 8 and 10 with strides 4, 2 and 2.
    av_image_fill_arrays(const_cast<std::uint8_t**>(planes), strides, input, static_cast<AVPixelFormat>(inFormat_),
                         inWidth_, inHeight_, 1);
    av_image_copy(in_->data, in_->linesize, planes, strides, static_cast<AVPixelFormat>(inFormat_), inWidth_,
                  inHeight_);
    ScaleInto(in_->data, in_->linesize, output);
}

// The frame must have the size and format given at construction; they are not compared here.
void CPictureScaler::Scale(const AVFrame& input, std::uint8_t* output)
{
    // A decoder's frames come with FFmpeg's padding already.
    ScaleInto(input.data, input.linesize, output);
}

} // namespace libmedia
