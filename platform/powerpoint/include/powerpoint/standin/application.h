#pragma once

// The application, its presentations, and how programs reach it through COM.

#include <powerpoint/standin/presentation.h>

#include <functional>
#include <string>
#include <vector>

namespace ppt {

class CApplication : public CObject<PowerPoint::_Application> {
public:
    /// A new application, which becomes the running one that COM hands out.
    static CComPtr<CApplication> Create();
    /// The running application, or null.
    static CComPtr<CApplication> Running();

    void SetVersion(const std::wstring& version) { State()->version = version; }
    /// Why the last Open or Save of a .pptx package failed; empty after one that worked.
    const std::wstring& LastError() const { return State()->lastError; }
    CPresentations& Presentations() { return *presentations_; }
    /// A new presentation that was never saved ("Presentation1", ...).
    CComPtr<CPresentation> AddPresentation();

    PowerPoint::MsoTriState visible = PowerPoint::msoFalse;
    PowerPoint::PpWindowState windowState = PowerPoint::ppWindowNormal;

    HRESULT get_Presentations(PowerPoint::Presentations** presentations) override;
    HRESULT get_Version(BSTR* version) override;
    HRESULT get_Visible(PowerPoint::MsoTriState* value) override;
    HRESULT put_Visible(PowerPoint::MsoTriState value) override;
    HRESULT get_WindowState(PowerPoint::PpWindowState* state) override;
    HRESULT put_WindowState(PowerPoint::PpWindowState state) override;
    /// Closes every presentation; the application object stays usable.
    HRESULT Quit() override;
    HRESULT get_Windows(PowerPoint::DocumentWindows** windows) override;

    CApplication();
    ~CApplication() override;

private:
    CComPtr<CPresentations> presentations_;
};

class CPresentations : public CObject<PowerPoint::Presentations> {
public:
    explicit CPresentations(StatePtr state);
    ~CPresentations() override;

    /// A new presentation of that full name (empty: never saved).
    CComPtr<CPresentation> Add(const std::wstring& fullName);
    std::size_t size() const { return items_.size(); }
    CPresentation& at(std::size_t index) { return *items_.at(index); }
    void Clear();

    HRESULT get_Count(LONG* count) override;
    HRESULT Item(VARIANT index, PowerPoint::_Presentation** presentation) override;
    HRESULT Add(PowerPoint::MsoTriState withWindow, PowerPoint::_Presentation** presentation) override;
    /// Opens a file registered with RegisterPresentationFile, or else reads the
    /// .pptx package of that name (a failure says why in SState::lastError).
    HRESULT Open(BSTR fileName, PowerPoint::MsoTriState readOnly, PowerPoint::MsoTriState untitled,
                 PowerPoint::MsoTriState withWindow, PowerPoint::_Presentation** presentation) override;

private:
    friend class CDocumentWindow;

    std::vector<CComPtr<CPresentation>> items_;
    int untitled_ = 0;

    friend class CDocumentWindow;

    void Remove(CPresentation* presentation);
};

/// Puts "PowerPoint.Application" and its class object into the class table
/// (COM must run on the calling thread). Creating it gives the running
/// application, or a new one when none runs, as PowerPoint does. Returns the
/// cookie for RevokeApplicationClass.
DWORD RegisterApplicationClass();
/// Removes the class object; the ProgID stays, as an installed PowerPoint's would.
void RevokeApplicationClass(DWORD cookie);

/// Presentations.Open of `fullName` (a Windows path) makes a presentation of
/// that name and lets `build` fill it. Safe between threads.
void RegisterPresentationFile(const std::wstring& fullName, std::function<void(CPresentation&)> build);
void UnregisterPresentationFile(const std::wstring& fullName);

} // namespace ppt
