// A .pptx package from outside: opened through the PowerPoint stand-in, then
// its slides, notes, tags, timings and slide pictures read through the object
// model and the serializers, as the editor reads a presentation it opens.
//
// The slide pictures are the stand-in's own sketches: with LibreOffice on the
// PATH, every input would start a conversion of seconds in another program and
// store its pages in the user's cache, so the target runs without either.

#include <libpresentation/CSerializerPresentation.h>
#include <libpresentation/Exception.h>
#include <libpresentation/ISerializerAnimationStep.h>
#include <libpresentation/ISerializerSlide.h>
#include <libpresentation/ISerializerTags.h>

#include <genswf/PPTException.h>
#include <genswf/PptPresentation.h>

#include <powerpoint/standin.h>

#include <win32/path.h>
#include <win32_testing/scratch_folder.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

struct SFixture {
    win32_testing::ScratchFolder folder;
    CComPtr<ppt::CApplication> application = ppt::CApplication::Create();
};

SFixture& Fixture()
{
    static SFixture* fixture = new SFixture();
    return *fixture;
}

void ReadSerializers(PowerPoint::_Presentation* opened, const std::wstring& picturePath)
{
    using namespace libpresentation;
    const CSerializerPresentation presentation(genswf::CPptPresentation::Create(opened));
    std::wstring value;
    presentation.GetTags().GetTag(L"CORVALE_PRESENTATION_INFO", value);
    (void)presentation.GetSlideWidth();
    (void)presentation.GetSlideHeight();
    for (unsigned int i = 0; i < presentation.GetSlideCount(); ++i) {
        const ISerializerSlide& slide = presentation.GetSlide(i);
        (void)slide.GetSlideId();
        (void)slide.GetTitle();
        (void)slide.GetNotes();
        (void)slide.IsHidden();
        (void)slide.GetTransitionDuration();
        slide.GetTags().GetTag(L"CORVALE_SLIDE_ID", value);
        for (unsigned int j = 0; j < slide.GetAnimationStepCount(); ++j) {
            (void)slide.GetAnimationStep(j)->GetDuration();
            (void)slide.GetAnimationStep(j)->GetName();
        }
        // Small pictures: the drawing is what is tried, not the size.
        slide.ExportImage(picturePath, 32, 24);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("PATH", "", 1);
    setenv("XDG_CACHE_HOME", Fixture().folder.LinuxPath().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SFixture& fixture = Fixture();
    const std::string path = fixture.folder.LinuxPath() + "/input.pptx";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    CComPtr<PowerPoint::_Presentation> opened;
    ppt::CPresentations& presentations = fixture.application->Presentations();
    BSTR name = SysAllocString(win32::FromLinuxPath(path).c_str());
    const HRESULT hr =
        presentations.Open(name, PowerPoint::msoFalse, PowerPoint::msoFalse, PowerPoint::msoFalse, &opened);
    SysFreeString(name);
    if (SUCCEEDED(hr)) {
        // The failures the editor reports for a presentation it cannot read.
        try {
            ReadSerializers(opened, win32::FromLinuxPath(fixture.folder.LinuxPath() + "/slide.png"));
        } catch (const genswf::CPPTException&) {
        } catch (const libpresentation::CException&) {
        }
    }
    opened.Release();
    presentations.Clear();
    return 0;
}
