#pragma once

// The tags of the stored narration, besides the slide tags of SlideTags.h.

namespace libpresentation {

/// The presentation tag that holds the stored document as wide text.
inline constexpr wchar_t kTagPresentationInfo[] = L"CORVALE_PRESENTATION_INFO";

/// The slide tags of older versions that named one video and one audio file
/// per slide. Only read, when no document is stored.
inline constexpr wchar_t kTagVideoFullPath[] = L"CORVALE_VIDEO_FULL_PATH";
inline constexpr wchar_t kTagVideoRelativePath[] = L"CORVALE_VIDEO_RELATIVE_PATH";
inline constexpr wchar_t kTagVideoResource[] = L"CORVALE_RESOURCE_VIDEO";
inline constexpr wchar_t kTagAudioFullPath[] = L"CORVALE_AUDIO_FULL_PATH";
inline constexpr wchar_t kTagAudioRelativePath[] = L"CORVALE_AUDIO_RELATIVE_PATH";
inline constexpr wchar_t kTagAudioResource[] = L"CORVALE_RESOURCE_AUDIO";

} // namespace libpresentation
