// Writes the sample presentation that scripts/run opens when it is given none:
// the tests' fixture package (titled slides with notes, animation steps and
// transitions) with a closing fifth slide, into whose first two slides the
// editor then records a short narration from a simulated microphone and saves
// it, as a user would.

#include <libtamberly/Editor.h>
#include <libtamberly/IRecordController.h>

#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlides.h>
#include <powerpoint/standin.h>
#include <powerpoint_testing/pptx_fixture.h>

#include <com/combase.h>
#include <dshow/devices.h>
#include <dshow/graph.h>
#include <win32/path.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace {

using libtamberly::IRecordController;

/// Records `seconds` of the simulated microphone's tone as a track that starts at `start`.
void RecordNarration(IRecordController& recording, std::uint32_t start, double seconds)
{
    recording.Start(IRecordController::kRecordAudio, start);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    recording.Stop(nullptr);
}

void AddNarration(const std::filesystem::path& file)
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) || FAILED(dshow::RegisterClasses()))
        throw std::runtime_error("COM and DirectShow cannot be set up");
    dshow::testing::SMicrophone microphone;
    microphone.formats = {{1, 22050, 16}};
    dshow::testing::SetSimulatedDevices({}, {microphone});
    const DWORD powerPoint = ppt::RegisterApplicationClass();
    CComPtr<ppt::CApplication> application = ppt::CApplication::Create();
    auto& editor = libtamberly::controller::CEditor::Instance();
    if (!editor.OpenPresentation(win32::FromLinuxPath(std::filesystem::absolute(file).string())))
        throw std::runtime_error("the sample cannot be opened");
    libpresentation::ISlides& slides = *editor.GetPresentation()->GetSlides();
    RecordNarration(editor.GetRecordController(), slides.GetSlide(0).GetStartTime() + 500, 2.5);
    RecordNarration(editor.GetRecordController(), slides.GetSlide(1).GetStartTime() + 300, 1.5);
    if (!editor.Save())
        throw std::runtime_error("the narration cannot be saved");
    editor.ClosePresentation();
    application = nullptr;
    ppt::RevokeApplicationClass(powerPoint);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tamberly-sample OUTPUT.pptx\n");
        return 2;
    }
    try {
        fixture::Entries parts = fixture::Parts();
        fixture::AppendSlide(parts, "Questions", {"Invite questions", "Thank the audience"});
        fixture::WriteZip(argv[1], parts);
        AddNarration(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tamberly-sample: %s\n", error.what());
        return 1;
    }
    return 0;
}
