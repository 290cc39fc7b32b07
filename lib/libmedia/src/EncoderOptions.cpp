/*
 * Defines codec ids as plain integers taken from FFmpeg's own enum constants.
 */
#include <libmedia/EncoderOptions.h>

#include "Ffmpeg.h"

namespace libmedia {

const std::int32_t kCodecIdMjpeg = AV_CODEC_ID_MJPEG;
const std::int32_t kCodecIdPcmS16le = AV_CODEC_ID_PCM_S16LE;
const std::int32_t kCodecIdPcmU8 = AV_CODEC_ID_PCM_U8;

} // namespace libmedia
