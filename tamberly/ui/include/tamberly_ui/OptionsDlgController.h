#pragma once

#include <libtamberly/IMediaDeviceEnum.h>
#include <libtamberly/VideoFormat.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace libtamberly {

class CSettings;
class CRecordSettings;
class COptionsDlg;

/// What the options dialog shows of the capture devices, and where the
/// choices go: straight into the settings, as the user makes them.
class COptionsDlgController {
public:
    explicit COptionsDlgController(CSettings* settings);
    virtual ~COptionsDlgController();

    CSettings& GetSettings() { return *settings_; }
    /// Lists the devices and fills the dialog's three lists.
    void Init(COptionsDlg* dialog);
    void OnAudioDeviceSelected(int index);
    /// Stores the camera and refills the format list with its formats.
    void OnVideoDeviceSelected(int index);
    void OnVideoFormatSelected(int index);

    /// "640x480 30fps", with " (Default)" for the device's default format.
    static std::wstring FormatLabel(const recorder::VideoFormat& format, bool isDefault);

private:
    void FillAudioList();
    void FillVideoList();
    /// The index selected in the refilled list.
    int FillFormatList();

    CSettings* settings_;
    CRecordSettings* recordSettings_;
    COptionsDlg* dialog_ = nullptr;
    boost::shared_ptr<recorder::IMediaDeviceEnum> devices_;
    std::vector<recorder::VideoFormat> formats_;
};

} // namespace libtamberly
