#pragma once

#include <libpresentation/IVideoStream.h>

#include <boost/shared_ptr.hpp>

#include <mutex>
#include <string>
#include <vector>

namespace libmedia {
class IPictureGetter;
class IStream;
} // namespace libmedia

namespace libpresentation::media {

/// Which of two pictures decoded around a time to take.
enum class ENearPicture {
    First,
    Second,
    /// Neither is within the tolerance.
    Neither,
};

/// The picture within `tolerance` of `seconds`, the nearer one when both are;
/// the first wins a tie only when it is strictly nearer.
ENearPicture ChooseNearPicture(double seconds, double tolerance, bool firstFound, double firstTime, bool secondFound,
                               double secondTime);

/// One user's picture decoder of a video track. It opens its file on first
/// use and keeps it open. Any thread may call it; a lock lets one call decode
/// at a time, since the decoding position is shared by the calls.
class CVideoStream : public IVideoStream {
public:
    CVideoStream(unsigned int width, unsigned int height, const std::wstring& path, double pixelAspect);
    ~CVideoStream() override;
    CVideoStream(const CVideoStream&) = delete;
    CVideoStream& operator=(const CVideoStream&) = delete;

    unsigned int GetWidth() const override { return outputWidth_ ? outputWidth_ : width_; }
    unsigned int GetHeight() const override { return outputHeight_ ? outputHeight_ : height_; }
    bool GetFrame(double seconds, std::uint8_t* buffer, std::uint32_t size, double tolerance,
                  double* pictureTime) override;
    double GetPixelAspect() const override { return pixel_aspect_; }
    void SetOutputSize(unsigned int width, unsigned int height) override;

private:
    /// Leaves the decoder unopened when it fails, so that the next call tries again.
    void Open();
    /// One of the looks at the key frames on either side of the time; false
    /// when it finds nothing.
    bool QuickLook(double seconds, std::int32_t mode, std::uint8_t* buffer, double& time);

    const unsigned int width_;
    const unsigned int height_;
    unsigned int outputWidth_ = 0;
    unsigned int outputHeight_ = 0;
    // The getter reads the stream, so it goes first.
    boost::shared_ptr<libmedia::IStream> stream_;
    boost::shared_ptr<libmedia::IPictureGetter> getter_;
    const std::wstring path_;
    /// width x height x 3 of the file's own picture stream.
    std::uint64_t required_size_ = 0;
    const double pixel_aspect_;
    /// Held by GetFrame for its whole call; guards everything above.
    std::mutex lock_;
    std::vector<std::uint8_t> scratch_;
};

} // namespace libpresentation::media
