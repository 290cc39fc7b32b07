// The test fixture's package, with and without notes, and the fixture after a
// round through the stand-in's own writer (a tag and a timing changed, saved).

#include "Seeds.h"

#include <powerpoint/standin.h>
#include <powerpoint_testing/pptx_fixture.h>

#include <win32/path.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace seeds {

void WritePptxSeeds(const std::filesystem::path& folder)
{
    fixture::WriteZip(folder / "fixture.pptx", fixture::Parts());
    fixture::WriteZip(folder / "without-notes.pptx", fixture::PartsWithoutNotes());

    const std::filesystem::path saved = folder / "saved.pptx";
    // Save takes no path and writes to the file that was opened, so an unchanged fixture is put
    // there first.
    fixture::WriteZip(saved, fixture::Parts());
    CComPtr<ppt::CApplication> application = ppt::CApplication::Create();
    CComPtr<PowerPoint::_Presentation> opened;
    BSTR name = SysAllocString(win32::FromLinuxPath(saved.string()).c_str());
    const HRESULT hr = application->Presentations().Open(name, PowerPoint::msoFalse, PowerPoint::msoFalse,
                                                         PowerPoint::msoFalse, &opened);
    SysFreeString(name);
    if (FAILED(hr))
        throw std::runtime_error("the stand-in cannot open the fixture package");
    // The application is new and has opened one presentation, so that one is at index 0.
    ppt::CPresentation& presentation = application->Presentations().at(0);
    presentation.Tags().Set(L"CORVALE_PRESENTATION_INFO", L"<presentation/>");
    presentation.Slide(0).Transition().advanceOnTime = PowerPoint::msoTrue;
    presentation.Slide(0).Transition().advanceTime = 4.5f;
    if (FAILED(presentation.Save()))
        throw std::runtime_error("the stand-in cannot save the fixture package");
    // The reference in opened is released on return, before application, which was declared
    // earlier.
    application->Presentations().Clear();
}

} // namespace seeds
