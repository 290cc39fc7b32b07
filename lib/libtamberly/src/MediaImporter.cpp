/*
 * Imports audio or video files chosen in a dialog as new tracks of the open presentation. The
 * chosen paths are first copied to the resource folder if the user asked for it, then each
 * readable file becomes a track placed in free time on the timeline, and the finished tracks are
 * handed to the host. The host stands between this code and the editor: it supplies the dialog,
 * the existing tracks and the undo operation. A failed copy stops the import before a track is
 * made, whereas an unreadable file only drops itself.
 */
#include <libtamberly/MediaImporter.h>

#include "EditorImportHost.h"

#include <libtamberly/IMediaImportHost.h>
#include <libtamberly/ImportDlg.h>
#include <libtamberly/TrackInsertPosition.h>

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/CMediaFileInfo.h>
#include <libpresentation/CVideoTrack.h>
#include <libpresentation/Exception.h>
#include <libpresentation/IAudioTracks.h>
#include <libpresentation/IVideoTracks.h>
#include <libpresentation/ResourceFolder.h>

#include <libmedia/Exception.h>

#include <libi18n/Translate.h>

#include <dvkutils/path_utils.h>

#include <shell/file_operation.h>

#include <win32/error.h>
#include <win32/file.h>
#include <win32/handle.h>

#include <stdexcept>

namespace libtamberly {

namespace {

constexpr INT_PTR kOk = 1;

using libpresentation::media::CMediaFileInfo;

/// Where a file of `duration` ms goes, and what is cut from its end so that it
/// stops where the next track starts; false when nothing of it could play.
bool Place(CTrackInsertPosition& position, std::uint32_t duration, unsigned int& at, unsigned int& trimEnd)
{
    if (duration == 0)
        return false;
    // All times are in ms. The position object is shared by the files of one import, so what is
    // added to it below affects where the next file goes.
    at = position.GetInsertTime();
    unsigned int free = position.GetFreeLength(at);
    if (free == 0) {
        // A track of no length sits at the chosen time: behind everything instead.
        at = position.GetEndOfLastTrack();
        free = position.GetFreeLength(at);
        if (free == 0)
            return false;
    }
    // With 4000 free and a duration of 10000, 6000 is trimmed and an interval of 4000 is taken;
    // with 12000 free nothing is trimmed.
    trimEnd = free < duration ? duration - free : 0;
    position.AddInterval(at, duration - trimEnd);
    return true;
}

// Makes an empty file at each path so that the next generated name differs;
// the copy then overwrites it.
void Reserve(const std::wstring& path)
{
    // CREATE_NEW never touches a file that already exists. A failure is ignored here, and the
    // handle is closed at once because it shares nothing and would block the copy.
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
}

} // namespace

// host_ refers to the object ownHost_ holds, so ownHost_ has to be declared before host_ in the
// class: members are initialised in that order.
CMediaImporter::CMediaImporter() : ownHost_(std::make_unique<controller::CEditorImportHost>()), host_(*ownHost_) {}

// The host is only referred to, so it must outlive the importer.
CMediaImporter::CMediaImporter(IMediaImportHost& host) : host_(host) {}

CMediaImporter::~CMediaImporter() = default;

void CMediaImporter::ImportAudio(HWND parent)
{
    Import(parent, false);
}

void CMediaImporter::ImportVideo(HWND parent)
{
    Import(parent, true);
}

// Fetched on first need and then kept. Only an import that copies files comes here.
libpresentation::CResourceFolder& CMediaImporter::GetResourceFolder()
{
    if (!resourceFolder_)
        resourceFolder_ = host_.GetResourceFolder();
    if (!resourceFolder_)
        throw std::runtime_error("presentation not opened");
    return *resourceFolder_;
}

void CMediaImporter::Import(HWND parent, bool video)
{
    if (!host_.IsPresentationOpen())
        throw std::runtime_error("presentation not opened");
    unsigned int slideStart = 0;
    const std::unique_ptr<import::IImportDlg> dialog =
        host_.CreateImportDialog(video, host_.GetSlideStartAtCursor(slideStart));
    if (dialog->DoModal(parent) != kOk)
        return;
    std::vector<std::wstring> paths = dialog->GetFileNames();
    const unsigned int mode = dialog->GetInsertPosition();
    const bool copy = dialog->GetCopyToResourceFolder();
    if (paths.empty())
        return;

    if (copy) {
        libpresentation::CResourceFolder& folder = GetResourceFolder();
        const unsigned int type =
            video ? libpresentation::CResourceFolder::kVideo : libpresentation::CResourceFolder::kAudio;
        std::vector<std::wstring> targets;
        for (const std::wstring& path : paths) {
            targets.push_back(
                folder.GenerateResourcePath(type, dvkutils::get_extension(dvkutils::get_file_name(path)), path));
            // Has to happen inside the loop, before the next name is generated: two sources both
            // called intro.mp3 could otherwise get the same target.
            Reserve(targets.back());
        }
        // All or nothing: after a failed or cancelled copy no track is added, and the source files
        // are not touched.
        if (!CopyFilesToResourceFolder(paths, targets)) {
            // No track names them: the reserved names and partial copies go.
            for (const std::wstring& target : targets)
                DeleteFileW(target.c_str());
            return;
        }
        // From here on the tracks are built from the copies, not from the files the user picked.
        paths = targets;
    }

    const std::wstring description =
        Translate(video ? L"TQ_CMD_DESCR_IMPORT_VIDEO_TRACK" : L"TQ_CMD_DESCR_IMPORT_AUDIO_TRACK");
    if (video)
        AddTracks(CreateVideoTracks(paths, mode), description,
                  [&](const auto& track) { host_.ImportVideoTrack(track, copy); });
    else
        AddTracks(CreateAudioTracks(paths, mode), description,
                  [&](const auto& track) { host_.ImportAudioTrack(track, copy); });
}

template <typename Track, typename Add>
void CMediaImporter::AddTracks(const std::vector<boost::shared_ptr<Track>>& tracks, const std::wstring& description,
                               Add add)
{
    // A single track needs no surrounding operation, and an empty list opens none, so no empty
    // undo step can arise.
    if (tracks.size() == 1)
        add(tracks.front());
    if (tracks.size() < 2)
        return;
    // Added together when the operation ends: one undo step for them all.
    host_.BeginTrackOperation(description);
    try {
        for (const auto& track : tracks)
            add(track);
    } catch (...) {
        // Ended on failure too, or the host would be left inside an open operation.
        host_.EndTrackOperation();
        throw;
    }
    host_.EndTrackOperation();
}

// Makes a track for each path in the order given, and make supplies the kind. Only the two
// exception types caught below skip a file; others end the whole import.
template <typename Track, typename Make>
std::vector<boost::shared_ptr<Track>> CMediaImporter::CreateTracks(const libpresentation::media::IMediaTracks& existing,
                                                                   const std::vector<std::wstring>& paths,
                                                                   unsigned int mode, Make make)
{
    std::vector<boost::shared_ptr<Track>> result;
    CTrackInsertPosition position(existing, mode, host_);
    for (const std::wstring& path : paths) {
        try {
            const CMediaFileInfo info = libpresentation::media::GetMediaFileInfo(path);
            unsigned int at = 0;
            unsigned int trimEnd = 0;
            // The track is made before it takes its place: a file without the
            // stream throws there and leaves the others where they were.
            boost::shared_ptr<Track> track = make(path, info);
            // A file with no length or no room is skipped without taking an interval, so the files
            // after it are placed as if it had not been chosen.
            if (!Place(position, info.GetDuration(), at, trimEnd))
                continue;
            track->SetStartTime(at);
            track->SetTrimEnd(trimEnd);
            result.push_back(track);
        } catch (const libmedia::CException&) {
        } catch (const libpresentation::CException&) {
            // A file that cannot be read, or lacks the stream the track needs, is left out.
        }
    }
    return result;
}

std::vector<boost::shared_ptr<libpresentation::media::IAudioTrack>>
CMediaImporter::CreateAudioTracks(const std::vector<std::wstring>& paths, unsigned int mode)
{
    return CreateTracks<libpresentation::media::IAudioTrack>(
        *host_.GetAudioTracks(), paths, mode, [](const std::wstring& path, const CMediaFileInfo& info) {
            // The start time and end trim are not known yet; CreateTracks sets them once the file
            // has its place.
            return boost::shared_ptr<libpresentation::media::IAudioTrack>(new libpresentation::media::CAudioTrack(
                path, 0, info.GetDuration(), 0, 0, info.GetChannels(), info.GetSampleRate()));
        });
}

std::vector<boost::shared_ptr<libpresentation::media::IVideoTrack>>
CMediaImporter::CreateVideoTracks(const std::vector<std::wstring>& paths, unsigned int mode)
{
    return CreateTracks<libpresentation::media::IVideoTrack>(
        *host_.GetVideoTracks(), paths, mode, [](const std::wstring& path, const CMediaFileInfo& info) {
            auto* track = new libpresentation::media::CVideoTrack(path, 0, info.GetDuration(), 0, 0, info.GetWidth(),
                                                                  info.GetHeight(), info.GetPixelAspect());
            // Owned before SetAudio is called, so the track is freed if that throws. A video
            // without sound keeps its audio settings untouched.
            boost::shared_ptr<libpresentation::media::IVideoTrack> owned(track);
            if (info.HasAudio())
                track->SetAudio(static_cast<int>(info.GetChannels()), static_cast<int>(info.GetSampleRate()));
            return owned;
        });
}

// Targets pair with sources by index, hence the check for equal counts. An empty list also counts
// as failure.
bool CopyFilesToResourceFolder(const std::vector<std::wstring>& sources, const std::vector<std::wstring>& targets)
{
    if (sources.empty() || sources.size() != targets.size())
        return false;
    // The shell wants each path ended by a null and the whole list by one more: a and b become
    // a\0b\0\0. Without the last one it would read on past the buffer.
    auto list = [](const std::vector<std::wstring>& paths) {
        std::wstring joined;
        for (const std::wstring& path : paths)
            joined += path + L'\0';
        return joined + L'\0';
    };
    // Kept in named strings because the structure holds only pointers, which must stay valid
    // during the call.
    const std::wstring from = list(sources);
    const std::wstring to = list(targets);
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_COPY;
    operation.pFrom = from.c_str();
    operation.pTo = to.c_str();
    // The first flag gives each source its own target name instead of one folder for all. The
    // second stops the shell from asking about overwriting the reserved empty files.
    operation.fFlags = FOF_MULTIDESTFILES | FOF_NOCONFIRMATION;
    // A cancelled copy leaves files missing: it is no success.
    if (SHFileOperationW(&operation) != 0 || operation.fAnyOperationsAborted)
        return false;
    // A copy inherits its source's attributes. A file from a read-only medium would otherwise stay
    // read-only in the resource folder and resist later deletion.
    for (const std::wstring& target : targets)
        SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    return true;
}

} // namespace libtamberly
