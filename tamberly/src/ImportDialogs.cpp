/*
 * Lets the import code open the application's file dialogs without knowing them: a registered
 * factory picks the video or audio dialog and wraps it in an adapter.
 */
#include <tamberly/ImportDialogs.h>

#include <tamberly_ui/ImportDlg.h>

#include <libtamberly/Editor.h>
#include <libtamberly/ImportDlg.h>

#include <memory>

namespace libtamberly {

namespace {

/// The import's view of one of the application's file dialogs.
class CImportDialogLink : public import::IImportDlg {
public:
    // Takes over the dialog, which has to be non-null because the methods forward to it unchecked.
    explicit CImportDialogLink(std::unique_ptr<import::CImportDlg> dialog) : dialog_(std::move(dialog)) {}

    INT_PTR DoModal(HWND parent) override { return dialog_->DoModal(parent); }
    std::vector<std::wstring> GetFileNames() const override { return dialog_->GetFileNames(); }
    bool GetCopyToResourceFolder() const override { return dialog_->GetCopyToResourceFolder(); }
    unsigned int GetInsertPosition() const override { return static_cast<unsigned int>(dialog_->GetInsertPosition()); }

private:
    std::unique_ptr<import::CImportDlg> dialog_;
};

} // namespace

// Has to run before the first import that asks for a dialog.
void InstallImportDialogs()
{
    import::SetImportDialogFactory([](bool video, bool slideAtCursor) -> std::unique_ptr<import::IImportDlg> {
        // Looked up when a dialog is made, not at installation.
        CSettings& settings = controller::CEditor::Instance().GetSettings();
    std::unique_ptr<import::CImportDlg> dialog;
    if (video)
        dialog = std::make_unique<import::CImportVideoDlg>(settings, slideAtCursor);
    else
        dialog = std::make_unique<import::CImportAudioDlg>(settings, slideAtCursor);
    return std::make_unique<CImportDialogLink>(std::move(dialog));
});
} // namespace libtamberly

} // namespace libtamberly
