/*
 * Holds the editor's options in memory and moves them to and from two registry keys under
 * HKEY_CURRENT_USER, one for general options and one for recording. Load fills the fields with
 * stored values or defaults, and Save writes the current ones back. The empty slide duration is
 * kept in the libpresentation settings instead, and this class forwards to them, clamping what it
 * sets. The video frame rate is stored twice, as a whole number and as exact text, and Load
 * decides which of them to believe.
 */
#include <libtamberly/Settings.h>

#include <libpresentation/Settings.h>

#include <dvkutils/path_utils.h>
#include <dvkutils/reg_key.h>
#include <dvkutils/temp_folder.h>

#include <win32/error.h>

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace libtamberly {
namespace {

const wchar_t kOptionsKey[] = L"Software\\Corvale Solutions\\Vendral 6\\Tamberly\\Options";
const wchar_t kRecordKey[] = L"Software\\Corvale Solutions\\Vendral 6\\Tamberly\\Options\\Record";
// The frame rate as text beside the whole number that VideoFmtRate keeps, so
// that 29.97 comes back as 29.97.
const wchar_t kExactRateValue[] = L"VideoFmtRateExact";

constexpr std::uint32_t kMinEmptySlideDuration = 100;
constexpr std::uint32_t kMaxEmptySlideDuration = 100000;
constexpr std::uint32_t kDefaultEmptySlideDuration = 5000;

// Applied to stored values as well, since Load goes through SetEmptySlideDuration: a stored 50
// becomes 100.
std::uint32_t ClampEmptySlideDuration(std::uint32_t milliseconds)
{
    return std::clamp(milliseconds, kMinEmptySlideDuration, kMaxEmptySlideDuration);
}

bool ReadBool(const dvkutils::reg_key& key, const wchar_t* name, bool defaultValue)
{
    return key.query_dword_value(name, defaultValue ? 1 : 0) != 0;
}

void WriteBool(dvkutils::reg_key& key, const wchar_t* name, bool value)
{
    key.set_dword_value(value ? 1 : 0, name);
}

std::wstring RateText(double rate)
{
    wchar_t text[64];
    // Seventeen significant digits are enough for wcstod to give back the very same double.
    std::swprintf(text, sizeof(text) / sizeof(text[0]), L"%.17g", rate);
    return text;
}

} // namespace

CSettings::CSettings()
    : cacheFolder_(dvkutils::add_trailing_slash(dvkutils::get_temp_path()) + L"Corvale Tamberly/Cache")
{
}

void CSettings::SetFollowCursor(bool follow)
{
    if (follow == followCursor_)
        return;
    // The notification goes out before the field changes, so code that it runs still finds the old
    // followCursor_.
    NotifyChecked(kFollowCursorControlId, follow);
    followCursor_ = follow;
}

std::uint32_t CSettings::GetEmptySlideDuration() const
{
    return libpresentation::CSettings::Instance().GetEmptySlideDuration();
}

void CSettings::SetEmptySlideDuration(std::uint32_t milliseconds)
{
    libpresentation::CSettings::Instance().SetEmptySlideDuration(ClampEmptySlideDuration(milliseconds));
}

std::wstring CSettings::GetCacheFolder() const
{
    return dvkutils::ensure_folder(cacheFolder_);
}

void CSettings::Load()
{
    dvkutils::reg_key key;
    // A key that cannot be made reads as missing: every value gets its default.
    key.create(HKEY_CURRENT_USER, kOptionsKey);
    showThumbnails_ = ReadBool(key, L"ShowThumbnails", true);
    showAudio_ = ReadBool(key, L"ShowAudio", true);
    showVideo_ = ReadBool(key, L"ShowVideo", true);
    showNotes_ = ReadBool(key, L"ShowNotes", true);
    notesPaneWidth_ = static_cast<int>(key.query_dword_value(L"NotesPaneWidth", 200));
    pinTracks_ = ReadBool(key, L"PinTracks", true);
    SetStickyTracks(ReadBool(key, L"StickyTracks", true));
    SetEmptySlideDuration(key.query_dword_value(L"EmptySlideDuration", kDefaultEmptySlideDuration));
    lastAudioFolder_ = key.query_string_value(L"LastAudioFolder", L"");
    lastVideoFolder_ = key.query_string_value(L"LastVideoFolder", L"");
    // The default is the present value, so a missing entry leaves this option as it was.
    currentSlideOnly_ = ReadBool(key, L"CurrentSlideOnly", currentSlideOnly_);
    key.close();

    key.create(HKEY_CURRENT_USER, kRecordKey);
    recordSettings_.SetAudioDevice(key.query_string_value(L"AudioDev", L""));
    recordSettings_.SetVideoDevice(key.query_string_value(L"VideoDev", L""));
    SVideoFormat format;
    format.width = key.query_dword_value(L"VideoFmtW", 0);
    format.height = key.query_dword_value(L"VideoFmtH", 0);
    const std::uint32_t wholeRate = key.query_dword_value(L"VideoFmtRate", 0);
    // The whole rate stands unless the text read next proves usable.
    format.frameRate = wholeRate;
    const std::wstring exactText = key.query_string_value(kExactRateValue, L"");
    key.close();
    // Shows how far wcstod read: text that is no number, or has anything after it, leaves end
    // short of the terminator and is refused. A whole rate of 29 accepts 29.97, while 25 beside a
    // left-over 29.97 stays 25 and is marked truncated.
    wchar_t* end = nullptr;
    const double exact = exactText.empty() ? 0 : std::wcstod(exactText.c_str(), &end);
    // The exact rate counts only while it still belongs to the whole one: an
    // older version that wrote VideoFmtRate alone leaves a stale text behind.
    if (!exactText.empty() && end && *end == L'\0' && std::isfinite(exact) && exact >= 0 &&
        std::trunc(exact) == static_cast<double>(wholeRate)) {
        format.frameRate = exact;
        recordSettings_.SetVideoFormat(format);
    } else if (wholeRate == 0) {
        // Zero is kept as an exact rate; marked truncated, it would also match rates such as 0.5.
        recordSettings_.SetVideoFormat(format);
    } else {
        recordSettings_.SetVideoFormatTruncatedRate(format);
    }
}

void CSettings::Save() const
{
    dvkutils::reg_key key;
    if (key.create(HKEY_CURRENT_USER, kOptionsKey) == ERROR_SUCCESS) {
        WriteBool(key, L"ShowThumbnails", showThumbnails_);
        WriteBool(key, L"ShowAudio", showAudio_);
        WriteBool(key, L"ShowVideo", showVideo_);
        WriteBool(key, L"ShowNotes", showNotes_);
        key.set_dword_value(static_cast<std::uint32_t>(notesPaneWidth_), L"NotesPaneWidth");
        WriteBool(key, L"PinTracks", pinTracks_);
        // Only on or off is stored; the distance itself is not, and Load restores the option
        // through SetStickyTracks.
        WriteBool(key, L"StickyTracks", snapDistance_ != 0);
        key.set_dword_value(GetEmptySlideDuration(), L"EmptySlideDuration");
        key.set_string_value(lastAudioFolder_.c_str(), L"LastAudioFolder");
        key.set_string_value(lastVideoFolder_.c_str(), L"LastVideoFolder");
        WriteBool(key, L"CurrentSlideOnly", currentSlideOnly_);
        key.close();
    }
    // Reached even if the options key could not be opened, so one failure does not cost both
    // groups.
    if (key.create(HKEY_CURRENT_USER, kRecordKey) != ERROR_SUCCESS)
        return;
    key.set_string_value(recordSettings_.GetAudioDevice().c_str(), L"AudioDev");
    key.set_string_value(recordSettings_.GetVideoDevice().c_str(), L"VideoDev");
    const SVideoFormat& format = recordSettings_.GetVideoFormat();
    key.set_dword_value(format.width, L"VideoFmtW");
    key.set_dword_value(format.height, L"VideoFmtH");
    // A NaN, infinite, zero or negative rate is written as 0.
    const double rate = std::isfinite(format.frameRate) && format.frameRate > 0 ? format.frameRate : 0;
    // The cap keeps the cast within 32 bits. A rate of 29.97 is stored here as 29, the number that
    // Load compares the text with.
    key.set_dword_value(static_cast<std::uint32_t>(std::min(rate, 4294967295.0)), L"VideoFmtRate");
    // A rate known only as a whole number stays so: no text would be exact.
    key.set_string_value(recordSettings_.IsVideoFrameRateExact() ? RateText(rate).c_str() : L"", kExactRateValue);
    key.close();
}

} // namespace libtamberly
