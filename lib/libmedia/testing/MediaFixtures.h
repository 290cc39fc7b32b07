#pragma once

// Media files for the tests, written with FFmpeg into the test's temporary folder.

#include <libmedia/IStream.h>

#include <win32_testing/scratch_folder.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fixtures {

/// Checks that `operation` throws libmedia::CException with the message `text`.
void ExpectMediaError(const std::function<void()>& operation, const char* text);

/// A folder under $TMPDIR, removed with its contents at the end of the test.
class CTempFolder {
public:
    /// The full Linux path of a file in the folder.
    std::string Path(const std::string& name) const { return folder_.LinuxPath() + "/" + name; }

private:
    win32_testing::ScratchFolder folder_;
};

/// The value of sample `frame` of `channel`, as a fraction of full scale. Every
/// fixture's sound follows it, so tests can check what they read.
double SampleValue(std::int64_t frame, int channel);
/// The same as signed 16-bit, exactly as the 16-bit fixtures store it.
std::int16_t SampleValue16(std::int64_t frame, int channel);
/// The luma of picture `index`: pictures differ by 8 levels, so a decoded
/// picture tells which one it is.
int PictureLuma(int index);
/// The grey of every BGR byte of decoded picture `index` (fixture pictures are
/// flat grey): its luma as it is for Motion-JPEG's full range, stretched from
/// video range for MPEG-4.
int PictureGrey(int index, bool videoRange);
/// Which picture a decoded BGR byte shows, within 3 levels: 0 to 27, since the
/// luma repeats after 28 pictures; -1 for none.
int PictureIndex(int grey, bool videoRange);

struct SAudioSpec {
    int channels = 2;
    int sampleRate = 48000;
    /// libmedia's (FFmpeg's) packed sample format: S16 or Float.
    int sampleFormat = 1;
    double seconds = 1.0;
    /// AAC in place of PCM (Matroska only): a decoder with planar output and priming.
    bool aac = false;
};

struct SMatroskaSpec {
    bool video = true;
    int width = 64;
    int height = 48;
    int frameRate = 25;
    int pictures = 50;
    /// Above 1: MPEG-4 pictures with a key frame every so many pictures (and
    /// `bFrames` B-frames between references) in place of Motion-JPEG. Their
    /// luma is in video range, 16 to 235.
    int keyInterval = 1;
    int bFrames = 0;
    int aspectNum = 0;
    int aspectDen = 0;
    /// A subtitle stream between the video and the audio stream.
    bool subtitles = false;
    bool audio = true;
    SAudioSpec sound;
    /// Every packet time is shifted by this many seconds.
    double startTime = 0.0;
};

void WriteWav(const std::string& path, const SAudioSpec& spec);
/// Pictures and PCM sound, in that stream order.
void WriteMatroska(const std::string& path, const SMatroskaSpec& spec);
void WriteText(const std::string& path, const std::string& text);

/// An in-memory stream over a file's bytes.
class CMemoryStream : public libmedia::IStream {
public:
    explicit CMemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    static CMemoryStream FromFile(const std::string& path);

    std::uint64_t Read(void* buffer, std::uint64_t size) override;
    void Seek(std::int64_t position) override { position_ = position; }
    std::int64_t GetPosition() override { return position_; }
    std::int64_t GetSize() override { return static_cast<std::int64_t>(bytes_.size()); }

private:
    std::vector<std::uint8_t> bytes_;
    std::int64_t position_ = 0;
};

} // namespace fixtures
