/*
 * Plays the PowerPoint application as a COM server: a class factory hands out the running
 * application, whose collection holds the presentations and finds them by number or name. Two
 * process-wide records, each behind its own mutex, support this: a pointer to the running
 * application, and a table of functions that build a presentation for a given path. Open takes
 * such a function when one is registered and otherwise reads the package at that path.
 */
#include <powerpoint/standin/application.h>

#include "standin_util.h"

#include "pptx_package.h"

#include <com/combase.h>
#include <win32/text.h>

#include <algorithm>
#include <mutex>

namespace ppt {
namespace {

std::mutex& RunningMutex()
{
    static std::mutex mutex;
    return mutex;
}
// Guarded by RunningMutex. It holds no reference, so it does not keep the application alive; the
// destructor clears it.
CApplication* running = nullptr;

// Builders by full path. The map compares paths exactly, so a different case is a different file.
struct SFiles {
    std::mutex mutex;
    std::map<std::wstring, std::function<void(CPresentation&)>> builders;
};
SFiles& Files()
{
    static SFiles files;
    return files;
}

// Serves every creation request with the running application, as PowerPoint
// runs once per session.
class CApplicationFactory : public com::Object<IClassFactory> {
public:
    // The local pointer holds the application during the query, and QueryInterface adds the
    // caller's own reference. If the query fails, a newly created application goes away with the
    // local pointer.
    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        CComPtr<CApplication> application = CApplication::Running();
        if (!application)
            application = CApplication::Create();
        return application->QueryInterface(iid, object);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }
};

} // namespace

// The application makes the state that the objects below it share, and they reach the application
// through it.
CApplication::CApplication() : CObject(std::make_shared<SState>())
{
    State()->application = this;
    presentations_ = com::Make<CPresentations>(State());
}

// Presentations are dropped while the state still names the application. The state is shared and
// may outlive this object, so its pointer is then reset. The comparison with this matters because
// a later Create may have put another application in `running`, which must stay.
CApplication::~CApplication()
{
    presentations_->Clear();
    State()->application = nullptr;
    std::lock_guard<std::mutex> lock(RunningMutex());
    if (running == this)
        running = nullptr;
}

// The newest application becomes the running one. An earlier one lives on for those who hold it,
// but Running no longer gives it.
CComPtr<CApplication> CApplication::Create()
{
    CComPtr<CApplication> application = com::Make<CApplication>();
    std::lock_guard<std::mutex> lock(RunningMutex());
    running = application;
    return application;
}

// Empty when none is running, which tells the factory to create one.
CComPtr<CApplication> CApplication::Running()
{
    std::lock_guard<std::mutex> lock(RunningMutex());
    return CComPtr<CApplication>(running);
}

CComPtr<CPresentation> CApplication::AddPresentation()
{
    return presentations_->Add(std::wstring());
}

HRESULT CApplication::get_Presentations(PowerPoint::Presentations** presentations)
{
    PPT_GET(presentations_, presentations);
}

HRESULT CApplication::get_Version(BSTR* version)
{
    PPT_GET(State()->version, version);
}

HRESULT CApplication::get_Visible(PowerPoint::MsoTriState* value)
{
    PPT_GET(visible, value);
}

HRESULT CApplication::put_Visible(PowerPoint::MsoTriState value)
{
    PPT_ENTER();
    visible = value;
    return S_OK;
}

HRESULT CApplication::get_WindowState(PowerPoint::PpWindowState* state)
{
    PPT_GET(windowState, state);
}

HRESULT CApplication::put_WindowState(PowerPoint::PpWindowState state)
{
    PPT_ENTER();
    windowState = state;
    return S_OK;
}

// Empties the collection but leaves the application registered as running, so a creation request
// made while someone still holds it gets this same object.
HRESULT CApplication::Quit()
{
    PPT_ENTER();
    presentations_->Clear();
    return S_OK;
}

// Presentations without a window are skipped, so the numbering can differ from that of the
// presentations: if only the first and third have windows, those become windows 1 and 2.
HRESULT CApplication::get_Windows(PowerPoint::DocumentWindows** windows)
{
    PPT_ENTER();
    CComPtr<CDocumentWindows> result = com::Make<CDocumentWindows>(State());
    for (std::size_t i = 0; i < presentations_->size(); ++i)
        if (CDocumentWindow* window = presentations_->at(i).Window())
            result->items.emplace_back(window);
    return Give(result.p, windows);
}

CPresentations::CPresentations(StatePtr state) : CObject(std::move(state)) {}

CPresentations::~CPresentations() = default;

// A non-empty name counts as that of a saved file and uses up no number. The counter for untitled
// ones is not lowered by Remove or Clear, so Presentation3 follows Presentation2 even when both
// earlier ones are closed.
CComPtr<CPresentation> CPresentations::Add(const std::wstring& fullName)
{
    const bool saved = !fullName.empty();
    const std::wstring name = saved ? fullName : L"Presentation" + std::to_wstring(++untitled_);
    CComPtr<CPresentation> presentation = com::Make<CPresentation>(State(), name, saved);
    items_.push_back(presentation);
    return presentation;
}

// Drops the collection's reference, which may be the last one; a caller that goes on using the
// presentation must hold its own. A presentation that is not in the collection changes nothing.
void CPresentations::Remove(CPresentation* presentation)
{
    items_.erase(std::remove_if(items_.begin(), items_.end(), [&](const auto& item) { return item.p == presentation; }),
                 items_.end());
}

void CPresentations::Clear()
{
    items_.clear();
}

HRESULT CPresentations::get_Count(LONG* count)
{
    PPT_GET(static_cast<LONG>(items_.size()), count);
}

HRESULT CPresentations::Item(VARIANT index, PowerPoint::_Presentation** presentation)
{
    PPT_ENTER();
    LONG number = 0;
    // A text is matched against names without regard to case, and the first match wins. The text
    // "2" is therefore a name here, not the second presentation.
    if (index.vt == VT_BSTR) {
        const std::wstring wanted = win32::FoldCase(TextOf(index.bstrVal));
        for (auto& item : items_) {
            if (win32::FoldCase(item->Name()) == wanted)
                return Give(item.p, presentation);
        }
        return E_INVALIDARG;
    }
    if (!IndexOf(index, number))
        return DISP_E_TYPEMISMATCH;
    if (number < 1 || static_cast<std::size_t>(number) > items_.size())
        return E_INVALIDARG;
    return Give(items_[static_cast<std::size_t>(number - 1)].p, presentation);
}

HRESULT CPresentations::Add(PowerPoint::MsoTriState withWindow, PowerPoint::_Presentation** presentation)
{
    PPT_ENTER();
    CComPtr<CPresentation> added = Add(std::wstring());
    if (withWindow != PowerPoint::msoFalse)
        added->OpenWindow();
    return Give(added.p, presentation);
}

HRESULT CPresentations::Open(BSTR fileName, PowerPoint::MsoTriState, PowerPoint::MsoTriState,
                             PowerPoint::MsoTriState withWindow, PowerPoint::_Presentation** presentation)
{
    PPT_ENTER();
    if (!presentation)
        return E_POINTER;
    *presentation = nullptr;
    const std::wstring path = TextOf(fileName);
    // The builder is copied out under the lock and run after its release. The mutex is not
    // recursive, so a builder that registers or unregisters a file would otherwise block on it.
    std::function<void(CPresentation&)> build;
    {
        SFiles& files = Files();
        std::lock_guard<std::mutex> lock(files.mutex);
        auto found = files.builders.find(path);
        if (found != files.builders.end())
            build = found->second;
    }
    CComPtr<CPresentation> opened = Add(path);
    if (withWindow != PowerPoint::msoFalse)
        opened->OpenWindow();
    if (build) {
        build(*opened);
        return Give(opened.p, presentation);
    }
    // The presentation is already in the collection at this point, so a package that fails to open
    // has to be taken out again.
    const HRESULT hr = OpenPackage(path, *opened);
    if (FAILED(hr)) {
        Remove(opened);
        return hr;
    }
    return Give(opened.p, presentation);
}

// REGCLS_MULTIPLEUSE lets one registration serve many creation requests. The caller keeps the
// cookie for RevokeApplicationClass.
DWORD RegisterApplicationClass()
{
    com::RegisterProgID(L"PowerPoint.Application", __uuidof(PowerPoint::Application));
    CComPtr<CApplicationFactory> factory = com::Make<CApplicationFactory>();
    DWORD cookie = 0;
    CoRegisterClassObject(__uuidof(PowerPoint::Application), static_cast<IClassFactory*>(factory), CLSCTX_LOCAL_SERVER,
                          REGCLS_MULTIPLEUSE, &cookie);
    return cookie;
}

void RevokeApplicationClass(DWORD cookie)
{
    CoRevokeClassObject(cookie);
}

// Registering the same path again replaces its builder; presentations already open are not
// touched.
void RegisterPresentationFile(const std::wstring& fullName, std::function<void(CPresentation&)> build)
{
    SFiles& files = Files();
    std::lock_guard<std::mutex> lock(files.mutex);
    files.builders[fullName] = std::move(build);
}

void UnregisterPresentationFile(const std::wstring& fullName)
{
    SFiles& files = Files();
    std::lock_guard<std::mutex> lock(files.mutex);
    files.builders.erase(fullName);
}

} // namespace ppt
