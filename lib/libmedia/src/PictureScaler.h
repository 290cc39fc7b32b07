#pragma once

#include "FfmpegHolders.h"

#include <cstdint>

namespace libmedia {

/// A swscale context between two fixed picture formats.
class CScaleContextFfmpeg {
public:
    CScaleContextFfmpeg(int inWidth, int inHeight, int inFormat, int outWidth, int outHeight, int outFormat);
    ~CScaleContextFfmpeg();
    CScaleContextFfmpeg(const CScaleContextFfmpeg&) = delete;
    CScaleContextFfmpeg& operator=(const CScaleContextFfmpeg&) = delete;

    /// Converts every input row; throws "scale frame" when fewer rows come out.
    void Scale(const std::uint8_t* const input[], const int inputStrides[], std::uint8_t* const output[],
               const int outputStrides[]);

private:
    SwsContext* context_;
    int inHeight_;
    int outHeight_;
};

/// Converts packed pictures (planes one after the other, no row padding) from
/// one size and format to another. swscale reads and writes past the end of
/// rows and pictures (up to a SIMD register's width), so it works only on
/// frames of this object's own, allocated with FFmpeg's alignment and padding;
/// the caller's packed pictures are copied in and out of them.
class CPictureScaler {
public:
    CPictureScaler(int inWidth, int inHeight, int inFormat, int outWidth, int outHeight, int outFormat);

    void Scale(const std::uint8_t* input, std::uint8_t* output);
    /// Scales a decoded frame, whatever its row strides.
    void Scale(const AVFrame& input, std::uint8_t* output);

    int GetInputSize() const { return inSize_; }
    int GetOutputSize() const { return outSize_; }

private:
    /// Copies the scaled picture out, packed.
    void ScaleInto(const std::uint8_t* const planes[], const int strides[], std::uint8_t* output);

    CScaleContextFfmpeg context_;
    CFrameFfmpeg in_;
    CFrameFfmpeg out_;
    int inWidth_, inHeight_, inFormat_;
    int outWidth_, outHeight_, outFormat_;
    int inSize_;
    int outSize_;
};

/// The bytes of a packed picture, or throws "get picture size".
int GetPictureSize(int format, int width, int height);

} // namespace libmedia
