#pragma once

#include "Ffmpeg.h"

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
/// one size and format to another.
class CPictureScaler {
public:
    CPictureScaler(int inWidth, int inHeight, int inFormat, int outWidth, int outHeight, int outFormat);

    void Scale(const std::uint8_t* input, std::uint8_t* output);
    /// Scales a decoded frame, whatever its row strides.
    void Scale(const AVFrame& input, std::uint8_t* output);

    int GetInputSize() const { return inSize_; }
    int GetOutputSize() const { return outSize_; }

private:
    void FillOutput(std::uint8_t* output, std::uint8_t* planes[4], int strides[4]) const;

    CScaleContextFfmpeg context_;
    int inWidth_, inHeight_, inFormat_;
    int outWidth_, outHeight_, outFormat_;
    int inSize_;
    int outSize_;
};

/// The bytes of a packed picture, or throws "get picture size".
int GetPictureSize(int format, int width, int height);

} // namespace libmedia
