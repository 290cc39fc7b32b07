#pragma once

#include <libpresentation/Forward.h>

#include <powerpoint/object_model.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace genswf {
class CPptPresentation;
}

namespace libtamberly {

class CCommandsList;
class CSettings;
class CTamberlyState;
class IMediaController;
class IPlaybackController;
class IPresentationCursor;
class IRecordController;
class ISyncController;

namespace controller {

class CTimelineController;

/// The editor controller: the one object through which the editor reaches the
/// open presentation and its services. Views ask it each time and keep no copy
/// of the model. Application thread only.
class IEditor {
public:
    virtual ~IEditor() = default;
    virtual CSettings& GetSettings() = 0;
    virtual CTimelineController& GetTimelineController() = 0;
    virtual CCommandsList& GetCommands() = 0;
    /// Opens the file in PowerPoint (started and minimised) and takes it over.
    /// A PowerPoint failure is shown to the user and gives false.
    virtual bool OpenPresentation(const std::wstring& path) = 0;
    /// Takes over a presentation already open in PowerPoint. Nothing changes
    /// unless the whole model could be built; any failure is shown to the user
    /// and gives false.
    virtual bool SetPresentation(PowerPoint::_Presentation* presentation, bool closeFirst) = 0;
    /// Empty while nothing is open.
    virtual boost::shared_ptr<const libpresentation::IPresentation> GetPresentation() const = 0;
    virtual boost::shared_ptr<libpresentation::IPresentation> GetPresentation() = 0;
    virtual boost::shared_ptr<genswf::CPptPresentation> GetPptPresentation() = 0;
    /// Writes the model back and has PowerPoint save; false without a
    /// presentation (silently) or after a failure (shown to the user).
    virtual bool Save() = 0;
    /// Stops what runs and lets go of the presentation; PowerPoint is closed
    /// when the editor opened it and no window is left. Every step runs; the
    /// first failure passes on afterwards.
    virtual void ClosePresentation() = 0;
    virtual boost::shared_ptr<libpresentation::ISerializerPresentation> GetSerializerPresentation() = 0;
    virtual IPresentationCursor& GetCursor() = 0;
    virtual IPresentationCursor& GetPresentationCursor() = 0;
    virtual CTamberlyState& GetState() = 0;
    virtual void SetLaunchFlag(bool launch) = 0;
    virtual bool GetLaunchFlag() const = 0;
    virtual void SetStartSlideIndex(int index) = 0;
    virtual int GetStartSlideIndex() const = 0;
    virtual IMediaController& GetMediaController() = 0;
    virtual IPlaybackController& GetPlaybackController() = 0;
    virtual IRecordController& GetRecordController() = 0;
    virtual ISyncController& GetSyncController() = 0;
    /// The major version of the presentation's PowerPoint (12 for 2007).
    virtual int GetPowerPointValue() const = 0;
    /// Whether the open presentation differs from what was last saved: the
    /// history is not where it stood at the last successful save (or at the
    /// load), or the slides have pending changes. `onlyDefaultedDurations`
    /// (may be null) tells whether the only pending change is durations
    /// defaulted at load. False while nothing is open.
    virtual bool IsPresentationModified(bool* onlyDefaultedDurations) const = 0;
};

} // namespace controller
} // namespace libtamberly
