#include "CVideoStream.h"

#include "MediaFile.h"

#include <libpresentation/Exception.h>

#include <libmedia/Exception.h>
#include <libmedia/IPictureGetter.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace libpresentation::media {

namespace {

// The getter's modes.
constexpr std::int32_t kKeyFrameBefore = 1;
constexpr std::int32_t kFirstAtOrAfter = 2;
constexpr std::int32_t kKeyFrameAfter = 3;

} // namespace

ENearPicture ChooseNearPicture(double seconds, double tolerance, bool firstFound, double firstTime, bool secondFound,
                               double secondTime)
{
    const double firstDistance = std::fabs(seconds - firstTime);
    const double secondDistance = std::fabs(seconds - secondTime);
    const bool firstNear = firstFound && firstDistance <= tolerance;
    const bool secondNear = secondFound && secondDistance <= tolerance;
    if (firstNear && (!secondNear || firstDistance < secondDistance))
        return ENearPicture::First;
    if (secondNear)
        return ENearPicture::Second;
    return ENearPicture::Neither;
}

CVideoStream::CVideoStream(unsigned int width, unsigned int height, const std::wstring& path, double pixelAspect)
    : width_(width), height_(height), path_(path), pixel_aspect_(pixelAspect)
{
}

CVideoStream::~CVideoStream() = default;

void CVideoStream::Open()
{
    SMediaFile file = OpenMediaFile(path_);
    const std::optional<std::uint32_t> index = file.FirstStream(true);
    if (!index)
        ThrowException(L"find video stream");
    const libmedia::SVideoStreamInfo& video = file.info->GetVideoStream(*index);
    const bool scaled = outputWidth_ > 0 && outputHeight_ > 0;
    const std::uint64_t width = scaled ? outputWidth_ : static_cast<std::uint64_t>(std::max(video.width, 0));
    const std::uint64_t height = scaled ? outputHeight_ : static_cast<std::uint64_t>(std::max(video.height, 0));
    const std::uint64_t size = width * height * 3;
    getter_ = libmedia::CreatePictureGetter(*file.stream, file.fileName, *index, static_cast<std::int32_t>(width),
                                            static_cast<std::int32_t>(height));
    stream_ = file.stream;
    required_size_ = size;
}

void CVideoStream::SetOutputSize(unsigned int width, unsigned int height)
{
    std::lock_guard<std::mutex> guard(lock_);
    if (width == 0 || height == 0)
        width = height = 0;
    if (width == outputWidth_ && height == outputHeight_)
        return;
    outputWidth_ = width;
    outputHeight_ = height;
    // The next picture opens a getter that makes the new size.
    getter_.reset();
    stream_.reset();
}

bool CVideoStream::QuickLook(double seconds, std::int32_t mode, std::uint8_t* buffer, double& time)
{
    // A seek past the last key frame fails; that only means there is nothing
    // to find there, and the full decode still gets its picture. Real faults
    // of the file surface in that decode.
    try {
        return getter_->GetPicture(seconds, mode, buffer, &time);
    } catch (const libmedia::CException&) {
        return false;
    }
}

bool CVideoStream::GetFrame(double seconds, std::uint8_t* buffer, std::uint32_t size, double tolerance,
                            double* pictureTime)
{
    if (!buffer)
        ThrowException(L"null buffer");
    std::lock_guard<std::mutex> guard(lock_);
    if (!getter_)
        Open();
    if (size < required_size_)
        ThrowException(L"small buffer");

    double time = 0.0;
    bool found = false;
    ENearPicture choice = ENearPicture::Neither;
    if (tolerance > 0) {
        // Two quick looks, at the key frames on either side, before decoding
        // the whole way to the time.
        scratch_.resize(required_size_);
        double before = 0.0;
        double after = 0.0;
        const bool beforeFound = QuickLook(seconds, kKeyFrameBefore, scratch_.data(), before);
        // Nothing can be nearer than a picture at the very time (every
        // picture of an intra-only file is a key frame).
        const bool afterFound =
            !(beforeFound && before == seconds) && QuickLook(seconds, kKeyFrameAfter, buffer, after);
        choice = ChooseNearPicture(seconds, tolerance, beforeFound, before, afterFound, after);
        if (choice == ENearPicture::First) {
            std::memcpy(buffer, scratch_.data(), required_size_);
            time = before;
            found = true;
        } else if (choice == ENearPicture::Second) {
            time = after;
            found = true;
        }
    }
    if (choice == ENearPicture::Neither)
        found = getter_->GetPicture(seconds, kFirstAtOrAfter, buffer, &time);
    if (pictureTime)
        *pictureTime = time;
    return found;
}

} // namespace libpresentation::media
