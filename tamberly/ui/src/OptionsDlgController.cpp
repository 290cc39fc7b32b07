/*
 * Connects the options dialog to the capture devices and the record settings. Init enumerates the
 * devices and fills the audio, camera and format lists, each with the stored choice selected.
 * Formats depend on the stored camera, so the camera is settled first and a new camera rebuilds
 * the format list. Selections come back as indexes into these lists and are written to the
 * settings straight away.
 */
#include <tamberly_ui/OptionsDlgController.h>

#include <tamberly_ui/OptionsDlg.h>

#include <libtamberly/IMediaDevice.h>
#include <libtamberly/IVideoDevice.h>
#include <libtamberly/Settings.h>

#include <dvkutils/string_utils.h>

#include <algorithm>

namespace libtamberly {

namespace {

constexpr wchar_t kDefaultSuffix[] = L" (Default)";

template <class Device>
std::vector<std::wstring> DeviceNames(int count, Device get)
{
    std::vector<std::wstring> names;
    for (int i = 0; i < count; ++i)
        names.push_back(get(i)->GetName());
    // The first device in the enumeration counts as the default; an empty list has no entry to
    // mark.
    if (!names.empty())
        names.front() += kDefaultSuffix;
    return names;
}

} // namespace

// recordSettings_ points at the object that settings hands out, so settings must outlive the
// controller.
COptionsDlgController::COptionsDlgController(CSettings* settings)
    : settings_(settings), recordSettings_(&settings->GetRecordSettings())
{
}

COptionsDlgController::~COptionsDlgController() = default;

std::wstring COptionsDlgController::FormatLabel(const recorder::VideoFormat& format, bool isDefault)
{
    std::wstring text = std::to_wstring(format.width) + L"x" + std::to_wstring(format.height) + L" " +
                        dvkutils::double_to_string(format.frameRate, 1, true) + L"fps";
    if (isDefault)
        text += kDefaultSuffix;
    return text;
}

void COptionsDlgController::Init(COptionsDlg* dialog)
{
    // The dialog pointer has to be set first, since both fill methods pass their lists to it.
    dialog_ = dialog;
    devices_ = recorder::CreateMediaDeviceEnum();
    FillAudioList();
    FillVideoList();
}

void COptionsDlgController::FillAudioList()
{
    // Without an enumerator the count is 0, so the lambda that dereferences devices_ is not
    // called.
    const int count = devices_ ? devices_->GetAudioDeviceCount() : 0;
    const auto names = DeviceNames(count, [this](int i) { return devices_->GetAudioDevice(i); });
    int selected = 0;
    if (count > 0) {
        // The settings keep the device's identifier: names need not be unique.
        selected = std::max(0, devices_->FindAudioDevice(recordSettings_->GetAudioDevice()));
        // Writes back the device actually shown. If the stored one was not found, the first takes
        // its place in the settings too.
        recordSettings_->SetAudioDevice(devices_->GetAudioDevice(selected)->GetId());
    }
    dialog_->FillAudioDevices(names, selected);
}

void COptionsDlgController::FillVideoList()
{
    const int count = devices_ ? devices_->GetVideoDeviceCount() : 0;
    const auto names = DeviceNames(count, [this](int i) { return devices_->GetVideoDevice(i); });
    int selected = 0;
    if (count > 0) {
        selected = std::max(0, devices_->FindVideoDevice(recordSettings_->GetVideoDevice()));
        recordSettings_->SetVideoDevice(devices_->GetVideoDevice(selected)->GetId());
    }
    dialog_->FillVideoDevices(names, selected);
    // Reads the camera identifier just stored, so it has to run last.
    FillFormatList();
}

// Returns the selected index, or 0 when there are no formats. formats_ stays in the order of the
// shown list, which lets OnVideoFormatSelected use a list index directly.
int COptionsDlgController::FillFormatList()
{
    formats_.clear();
    const auto device = devices_ ? devices_->GetVideoDeviceById(recordSettings_->GetVideoDevice()) : nullptr;
    if (device) {
        for (int i = 0; i < device->GetFormatCount(); ++i)
            formats_.push_back(device->GetFormat(i));
    }
    // Taken before sorting, while the device's own first format is still in front. If a device
    // lists 640x480 and then 1920x1080, the suffix goes to 640x480 although it ends up second.
    const recorder::VideoFormat deviceDefault = formats_.empty() ? recorder::VideoFormat{} : formats_.front();
    // Largest first; the comparison quantises the rates, so it is an ordering.
    std::stable_sort(formats_.begin(), formats_.end(),
                     [](const auto& left, const auto& right) { return recorder::VideoFormatLess()(right, left); });
    std::vector<std::wstring> texts;
    int selected = -1;
    for (size_t i = 0; i < formats_.size(); ++i) {
        const auto& format = formats_[i];
        texts.push_back(FormatLabel(format, format == deviceDefault));
        // The first match wins; -1 means none so far, and without a match the first entry is
        // selected.
        if (selected < 0 &&
            recordSettings_->MatchesVideoFormat(static_cast<std::uint32_t>(format.width),
                                                static_cast<std::uint32_t>(format.height), format.frameRate))
            selected = static_cast<int>(i);
    }
    selected = std::max(0, selected);
    dialog_->FillVideoFormats(texts, selected);
    return selected;
}

void COptionsDlgController::OnAudioDeviceSelected(int index)
{
    // A list with no selection reports -1, which is ignored here.
    if (devices_ && index >= 0 && index < devices_->GetAudioDeviceCount())
        recordSettings_->SetAudioDevice(devices_->GetAudioDevice(index)->GetId());
}

void COptionsDlgController::OnVideoDeviceSelected(int index)
{
    if (!devices_ || index < 0 || index >= devices_->GetVideoDeviceCount())
        return;
    recordSettings_->SetVideoDevice(devices_->GetVideoDevice(index)->GetId());
    // The shown format becomes the chosen one, as the new camera may lack the old.
    OnVideoFormatSelected(FillFormatList());
}

void COptionsDlgController::OnVideoFormatSelected(int index)
{
    // Also covers a camera without formats: FillFormatList then returns 0, formats_ is empty, and
    // the stored format stays. The sign is tested before the cast, which would turn -1 into a huge
    // value.
    if (index < 0 || static_cast<size_t>(index) >= formats_.size())
        return;
    const auto& format = formats_[static_cast<size_t>(index)];
    recordSettings_->SetVideoFormat(SVideoFormat{static_cast<std::uint32_t>(format.width),
                                                 static_cast<std::uint32_t>(format.height), format.frameRate});
}

} // namespace libtamberly
