#pragma once

#include <tamberly_ui/AutoTranslateCommon.h>

#include <shell/open_file_dialog.h>

#include <string>
#include <vector>

namespace libtamberly {
class CSettings;
}

namespace libtamberly::import {

/// What the two import dialogs share: the system's open dialog for several
/// files, with a panel choosing where to insert them and whether to copy them.
class CImportDlg : public kestrelwick_commons::CAutoTranslateCommon<CTranslator> {
public:
    enum { IDC_COPY = 1000, IDC_POSITION = 1003 };
    /// Where the imported tracks go, the item data of the position list.
    enum { kAtCurrentSlide = 0, kAtCursor = 1, kAfterTracks = 2 };
    static constexpr size_t kResultCharacters = 1048576;

    virtual ~CImportDlg();
    CImportDlg(const CImportDlg&) = delete;
    CImportDlg& operator=(const CImportDlg&) = delete;

    /// IDOK when files were chosen.
    INT_PTR DoModal(HWND owner);
    /// Full paths, in the order the dialog gave them.
    const std::vector<std::wstring>& GetFileNames() const { return fileNames_; }
    bool GetCopyToResourceFolder() const { return copy_; }
    int GetInsertPosition() const { return position_; }

    /// The system's filter form of a translated "description|pattern|..." text:
    /// NUL-separated and ending with two NULs; an empty text gives "All files".
    static std::wstring MakeFilter(const std::wstring& translated);

    /// What tells the audio dialog from the video dialog.
    struct SKind {
        int panelTemplate;
        const wchar_t* titleKey;
        const wchar_t* filterKey;
    };

protected:
    CImportDlg(CSettings& settings, bool offerCurrentSlide, const SKind& kind, bool copy, int position,
               const std::wstring& lastFolder);
    /// Keeps the folder, the copy choice and the position for the next import of the kind.
    virtual void StoreChoices(const std::wstring& folder) = 0;

    CSettings& settings_;

private:
    static UINT_PTR CALLBACK PanelHook(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);
    void InitPanel(HWND panel);
    /// The files of the result buffer; the folder they are in.
    std::wstring ReadResult();

    bool offerCurrentSlide_;
    bool copy_;
    int position_;
    std::wstring initialFolder_;
    std::wstring title_;
    std::wstring filter_;
    // A megabyte of characters: too large for the stack.
    std::vector<wchar_t> result_;
    std::vector<std::wstring> fileNames_;
    OPENFILENAMEW open_{};
};

class CImportAudioDlg : public CImportDlg {
public:
    CImportAudioDlg(CSettings& settings, bool offerCurrentSlide);

private:
    void StoreChoices(const std::wstring& folder) override;
};

class CImportVideoDlg : public CImportDlg {
public:
    CImportVideoDlg(CSettings& settings, bool offerCurrentSlide);

private:
    void StoreChoices(const std::wstring& folder) override;
};

} // namespace libtamberly::import
