/*
 * Supplies an in-memory presentation, a track editor and a record context, so that recording code
 * can run without PowerPoint or the real editor. The context owns the presentation and hands out
 * the editor, which changes that presentation's track lists at once. Tests prepare the public
 * members beforehand and read the tracks, the log, the progress count and the failures afterwards.
 */
#pragma once

#include <libtamberly/IRecordContext.h>
#include <libtamberly/IRecordTrackEditor.h>

#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/IVideoTracks.h>
#include <libpresentation/ResourceFolder.h>

#include <boost/make_shared.hpp>

#include <mutex>

#include <string>
#include <vector>

namespace libtamberly::testing {

/// A plain track list, in order of addition.
template <class TList, class TTrack>
class CFakeTracks : public TList {
public:
    unsigned int GetCount() const override { return static_cast<unsigned int>(tracks.size()); }
    // Adds up the lengths without looking at start times, so gaps and overlaps don't count: tracks
    // of 1000 and 500 give 1500 wherever they lie.
    std::uint32_t GetTotalDuration() const override
    {
        std::uint32_t total = 0;
        for (const auto& track : tracks)
            total += track->GetDuration();
        return total;
    }
    // An index outside the list throws std::out_of_range instead of returning null.
    const TTrack* GetTrack(unsigned int index) const override { return tracks.at(index).get(); }
    TTrack* GetTrack(unsigned int index) override { return tracks.at(index).get(); }
    // Does nothing, so the tracks stay in the order of addition even when their start times say
    // otherwise.
    void Sort() override {}
    boost::shared_ptr<TTrack> Remove(unsigned int index) override
    {
        // Copies the pointer before the erase, so the track lives on in the returned value. An
        // invalid index throws here, before the list is touched.
        auto track = tracks.at(index);
        tracks.erase(tracks.begin() + index);
        return track;
    }
    void Add(boost::shared_ptr<TTrack> track) override { tracks.push_back(track); }

    std::vector<boost::shared_ptr<TTrack>> tracks;
};

using CFakeAudioTracks = CFakeTracks<libpresentation::media::IAudioTracks, libpresentation::media::IAudioTrack>;
using CFakeVideoTracks = CFakeTracks<libpresentation::media::IVideoTracks, libpresentation::media::IVideoTrack>;

// One object plays both the presentation and its narration, so GetNarration returns the object
// itself and the result lives as long as the presentation. There are no slides: GetSlides returns
// null, and code under test that needs them can't use this fake.
class CFakePresentation : public libpresentation::IPresentation, public libpresentation::INarration {
public:
    const std::wstring& GetName() const override { return name_; }
    const libpresentation::ISlides* GetSlides() const override { return nullptr; }
    libpresentation::ISlides* GetSlides() override { return nullptr; }
    const libpresentation::INarration* GetNarration() const override { return this; }
    libpresentation::INarration* GetNarration() override { return this; }
    boost::shared_ptr<const libpresentation::media::IVideoTracks> GetVideoTracks() const override { return video; }
    boost::shared_ptr<libpresentation::media::IVideoTracks> GetVideoTracks() override { return video; }
    boost::shared_ptr<const libpresentation::media::IAudioTracks> GetAudioTracks() const override { return audio; }
    boost::shared_ptr<libpresentation::media::IAudioTracks> GetAudioTracks() override { return audio; }

    // Both lists exist from construction on, so the getters give an empty list rather than null
    // before any track is added.
    boost::shared_ptr<CFakeAudioTracks> audio = boost::make_shared<CFakeAudioTracks>();
    boost::shared_ptr<CFakeVideoTracks> video = boost::make_shared<CFakeVideoTracks>();

private:
    std::wstring name_ = L"talk.pptx";
};

/// Applies each edit at once, as the timeline controller's commands would
/// when the group runs, and notes it ("begin", "delete 1000", "trim start
/// 1000 to 500", "import 2000", "end").
class CFakeTrackEditor : public IRecordTrackEditor {
public:
    // Keeps only a reference, so the presentation has to outlive the editor.
    explicit CFakeTrackEditor(CFakePresentation& presentation) : presentation_(presentation) {}

    void BeginTrackOperation(const std::wstring& description) override;
    // Nothing is held back until the group ends; the edits have been applied already, and this
    // only marks the end in the log.
    void EndTrackOperation() override { log.push_back("end"); }
    void TrimTrackStart(libpresentation::media::IMediaTrack& track, std::uint32_t trimStart) override;
    void TrimTrackEnd(libpresentation::media::IMediaTrack& track, std::uint32_t trimEnd) override;
    void ImportTrack(const boost::shared_ptr<libpresentation::media::IAudioTrack>& track) override;
    void ImportTrack(const boost::shared_ptr<libpresentation::media::IVideoTrack>& track) override;
    void DeleteTrack(libpresentation::media::IAudioTrack& track) override;
    void DeleteTrack(libpresentation::media::IVideoTrack& track) override;

    std::vector<std::string> log;
    // Holds the text of the latest operation begun; an earlier one is overwritten.
    std::wstring description;

private:
    CFakePresentation& presentation_;
};

/// A context over a fake presentation whose resource folder is `folder`.
class CFakeRecordContext : public IRecordContext {
public:
    explicit CFakeRecordContext(const std::wstring& folder) : folder_(folder) {}

    // Makes a new folder object over the same path for each call, so callers share the directory
    // but not the object.
    boost::shared_ptr<libpresentation::CResourceFolder> GetResourceFolder() override
    {
        return boost::make_shared<libpresentation::CResourceFolder>(folder_);
    }
    boost::shared_ptr<libpresentation::IPresentation> GetPresentation() override { return presentation; }
    // Returns a copy, so a test has to fill in devices before the code under test asks for them.
    SRecordDevices GetRecordDevices() override { return devices; }
    IRecordTrackEditor& GetTrackEditor() override { return editor; }
    std::uint32_t GetMinTrackWidth() override { return 2; }
    void OnRecordProgress() override { ++progress; }
    // Takes the lock so that failures may be reported from another thread. A test reading the list
    // while such a thread still runs needs the same lock.
    void OnRecordFailure(const std::wstring& message) override
    {
        std::lock_guard<std::mutex> guard(failureLock);
        failures.push_back(message);
    }

    boost::shared_ptr<CFakePresentation> presentation = boost::make_shared<CFakePresentation>();
    // Has to stay below presentation, because members are initialised in the order of declaration
    // and this one binds to what the pointer refers to. Assigning another presentation later would
    // leave the editor working on the first one.
    CFakeTrackEditor editor{*presentation};
    SRecordDevices devices;
    int progress = 0;
    std::mutex failureLock;
    std::vector<std::wstring> failures;

private:
    std::wstring folder_;
};

} // namespace libtamberly::testing
