#pragma once

#include <mfc/document.h>

namespace libtamberly {

/// The hint with which the document tells its views that a presentation was loaded.
constexpr LPARAM kPresentationLoadedHint = 1028;

/// The single document: the presentation the controller holds. Closing the
/// frame never asks through the document; the main window asks itself.
class CTamberlyDoc : public CDocument {
    DECLARE_DYNCREATE(CTamberlyDoc)
public:
    BOOL OnOpenDocument(LPCWSTR path) override;
    /// Closes the presentation too; what that throws is swallowed.
    void OnCloseDocument() override;
    BOOL IsModified() override { return IsPresentationModified(nullptr) ? TRUE : FALSE; }
    BOOL CanCloseFrame(CFrameWnd*) override { return TRUE; }
    /// Saves through the controller; a failed save keeps the modified flag.
    BOOL SaveModified() override;
    /// Edits outside the history (the notes), done commands or slides marked
    /// modified. `onlyDefaultedDurations` (may be null) is set when the only
    /// change is the slide durations that were defaulted at load.
    virtual bool IsPresentationModified(bool* onlyDefaultedDurations);
};

} // namespace libtamberly
