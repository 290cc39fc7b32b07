#pragma once

// The ribbon bar at the top of a frame: a row of tabs, one per visible
// category, elements at the right end of that row, and the active category's
// panels below them. The pointer highlights the panel and the element under
// it; a click on a tab activates its category, a click on an element sends
// its command to the frame. Alt pressed and released alone (or F10) shows key
// tips: badges with the keys that pick a tab or run an element. The bar owns
// its categories and the elements of its tab row.

#include <mfc/base_pane.h>
#include <mfc/doc_view_types.h>
#include <mfc/ribbon_category.h>
#include <mfc/ribbon_element_tracker.h>
#include <mfc/string.h>

#include <memory>
#include <vector>

constexpr UINT AFX_IDW_RIBBON_BAR = 0xE806;

class CMFCRibbonApplicationButton;
class CMFCRibbonButton;
class CToolTipCtrl;
class CMFCRibbonMainPanel;
class CMFCRibbonPanelMenu;

class CMFCRibbonBar : public CBasePane {
    DECLARE_DYNAMIC(CMFCRibbonBar)
public:
    static constexpr int kTabHeight = 24;
    static constexpr int kCategoryHeight = 94;
    /// The row above the tabs that holds the quick access toolbar; there while
    /// the bar has an application button or quick access commands.
    static constexpr int kCaptionHeight = 26;
    /// Hide state of a minimised bar that shows only its tabs.
    static constexpr int AFX_RIBBONBAR_HIDE_ELEMENTS = 1;

    explicit CMFCRibbonBar(BOOL replaceFrameCaption = TRUE);
    ~CMFCRibbonBar() override;

    virtual BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_RIBBON_BAR);

    /// The category is made from the class (CMFCRibbonCategory when null) and
    /// inserted at `insertAt` (appended when negative or past the end).
    CMFCRibbonCategory* AddCategory(LPCWSTR name, UINT smallImagesId, UINT largeImagesId,
                                    CSize smallImageSize = CSize(16, 16), CSize largeImageSize = CSize(32, 32),
                                    int insertAt = -1, CRuntimeClass* categoryClass = nullptr);
    int GetCategoryCount() const { return static_cast<int>(m_arCategories.size()); }
    int GetVisibleCategoryCount() const;
    CMFCRibbonCategory* GetCategory(int index) const;
    int GetCategoryIndex(const CMFCRibbonCategory* category) const;
    virtual void ShowCategory(int index, BOOL show = TRUE);
    CMFCRibbonCategory* GetActiveCategory() const { return m_pActiveCategory; }
    /// `forceRestore` opens the category of a minimised bar.
    virtual BOOL SetActiveCategory(CMFCRibbonCategory* category, BOOL forceRestore = FALSE);

    /// The button at the top left (the bar does not own it); it may be set
    /// before the window exists.
    void SetApplicationButton(CMFCRibbonApplicationButton* button, CSize size);
    CMFCRibbonApplicationButton* GetApplicationButton() const { return m_pMainButton; }
    /// The category behind the application button, which has no tab; its one
    /// panel is the application menu. Made once, later calls give the same panel.
    CMFCRibbonMainPanel* AddMainCategory(LPCWSTR name, UINT smallImagesId, UINT largeImagesId,
                                         CSize smallImageSize = CSize(16, 16), CSize largeImageSize = CSize(32, 32));
    CMFCRibbonCategory* GetMainCategory() const { return m_pMainCategory.get(); }
    /// A category without a tab whose elements exist only to be shown on the
    /// quick access toolbar.
    CMFCRibbonCategory* AddQATOnlyCategory(LPCWSTR name, UINT smallImagesId, CSize smallImageSize = CSize(16, 16));
    CMFCRibbonCategory* GetQATOnlyCategory() const { return m_pQATOnlyCategory.get(); }
    /// The command ids of the quick access toolbar, in order.
    void GetQuickAccessCommands(CList<UINT, UINT>& commands) const;
    /// The toolbar shows a copy of the first element of each id (ids that no
    /// element has are kept but show nothing).
    void SetQuickAccessCommands(const CList<UINT, UINT>& commands, BOOL recalcLayout = TRUE);
    int GetQuickAccessCount() const { return static_cast<int>(m_arQuickAccess.size()); }
    CMFCRibbonBaseElement* GetQuickAccessElement(int index) const;
    /// The first element with the command id, in the categories, the main
    /// category or the quick-access-only one.
    CMFCRibbonBaseElement* FindByID(UINT id) const;

    /// The element goes to the right end of the tab row (the bar owns it).
    void AddToTabs(CMFCRibbonBaseElement* element);
    int GetTabElementCount() const { return static_cast<int>(m_arTabElements.size()); }
    CMFCRibbonBaseElement* GetTabElement(int index) const;

    /// Key tips: the top level shows those of the application button, the
    /// quick access toolbar, the tabs and the tab row; a tab's key opens its
    /// category and shows those of its elements and collapsed panels. An
    /// element's key runs it as a click would; Esc goes back one level; a
    /// click, the loss of the focus or a key that no tip has closes them.
    struct KeyTip {
        CString keys;
        CRect rect; ///< the badge, in the bar's client area
        BOOL disabled = FALSE;
        CMFCRibbonCategory* category = nullptr;
        CMFCRibbonBaseElement* element = nullptr;
        CMFCRibbonPanel* panel = nullptr;
    };
    /// Off: Alt and F10 show nothing, and key tips that show go.
    void EnableKeyTips(BOOL enable = TRUE);
    BOOL IsKeyTipsEnabled() const { return m_bKeyTipsEnabled; }
    /// The top level; FALSE when they are off or none has a key.
    BOOL ShowKeyTips();
    void HideKeyTips();
    /// 0 none, 1 the top level, 2 the active category's.
    int GetKeyTipsLevel() const { return m_nKeyTipsLevel; }
    /// The badges shown now: those whose keys start with what was typed.
    std::vector<KeyTip> GetShownKeyTips() const;
    /// The frame's keys and mouse presses pass here first; TRUE when the key
    /// tips used the message.
    BOOL PreTranslateKeyTips(MSG* message);

    /// Opens the application menu below the application button.
    BOOL ShowApplicationMenu();
    /// Opens a button's drop-down (its sub-items, or an undo button's list) below it.
    BOOL ShowElementMenu(CMFCRibbonButton* button);
    /// Opens a collapsed panel's elements as a menu below it.
    BOOL ShowPanelMenu(CMFCRibbonPanel* panel);
    /// The open popup (the application menu), or null.
    CMFCRibbonPanelMenu* GetActivePopup() const { return m_pPopup; }
    void OnPopupClosed(CMFCRibbonPanelMenu* popup);

    /// The tip that shows an element's tooltip text and description after the
    /// hover delay; its class and look are the tooltip manager's for ribbons.
    CToolTipCtrl* GetToolTip() const { return m_pToolTip.get(); }

    /// 0 shown, AFX_RIBBONBAR_HIDE_ELEMENTS while minimised.
    int GetHideFlags() const { return m_dwHideFlags; }
    void SetHideFlags(int flags) { m_dwHideFlags = flags; }

    /// Places tabs, panels and elements anew and repaints.
    virtual void RecalcLayout();
    /// Lays the bar out again and has its frame place its panes anew.
    virtual void ForceRecalcLayout();
    int CalcFixedExtent() override;
    /// The update pass over every element of every category.
    virtual void UpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler);

    /// Opens an element's drop-down popup below the element; it deletes itself.
    /// FALSE (and the popup deleted) when another popup is open.
    BOOL ShowDropDown(const CMFCRibbonBaseElement& element, CMFCRibbonPanelMenu* popup);
    /// The element under the point, or null (of the active category).
    CMFCRibbonBaseElement* HitTest(CPoint point) const;
    /// The pointer entered or left an element (null for none).
    void SetHighlightedElement(CMFCRibbonBaseElement* element);

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnSize(UINT type, int cx, int cy);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnCaptureChanged(CWnd* window);
    void OnMouseLeave();
    /// Nothing stays pressed or highlighted (the pointer left, a popup opened).
    void OnCancelMode();
    void OnDestroy();
    void OnKillFocus(CWnd* newFocus);
    void OnNeedToolTipText(NMHDR* header, LRESULT* result);
    void OnToolTipPop(NMHDR* header, LRESULT* result);

protected:
    int CaptionHeight() const;
    /// Opens the popup with its top left at the client point; it deletes itself.
    BOOL ShowPopup(CMFCRibbonPanelMenu* popup, CPoint at);
    /// Copies of the quick access elements, remade from the ids.
    void RebuildQuickAccess();

    std::vector<std::unique_ptr<CMFCRibbonCategory>> m_arCategories;
    CMFCRibbonCategory* m_pActiveCategory = nullptr;
    CMFCRibbonElementTracker m_tracker;
    CMFCRibbonCategory* m_pHighlightedTab = nullptr;
    BOOL m_bReplaceFrameCaption = TRUE;
    int m_dwHideFlags = 0;
    BOOL m_bTracking = FALSE;
    CMFCRibbonApplicationButton* m_pMainButton = nullptr;
    CSize m_sizeMainButton;
    std::unique_ptr<CMFCRibbonCategory> m_pMainCategory;
    CMFCRibbonMainPanel* m_pMainPanel = nullptr;
    std::unique_ptr<CMFCRibbonCategory> m_pQATOnlyCategory;
    std::vector<UINT> m_arQuickAccessIds;
    std::vector<std::unique_ptr<CMFCRibbonBaseElement>> m_arQuickAccess;
    CMFCRibbonPanelMenu* m_pPopup = nullptr;
    std::unique_ptr<CToolTipCtrl> m_pToolTip;
    CMFCRibbonBaseElement* m_pToolTipElement = nullptr;
    CString m_strToolTipText;
    std::vector<std::unique_ptr<CMFCRibbonBaseElement>> m_arTabElements;
    BOOL m_bKeyTipsEnabled = TRUE;
    BOOL m_bAltPending = FALSE;
    int m_nKeyTipsLevel = 0;
    std::vector<KeyTip> m_arKeyTips;
    CString m_strKeyTipsTyped;
    HWND m_hwndBeforeKeyTips = nullptr;

private:
    /// The tips of a level (1 or 2) with their badges placed.
    std::vector<KeyTip> CollectKeyTips(int level);
    void SetKeyTipsLevel(int level);
    /// A letter or digit typed while the tips show.
    void TypeKeyTip(WCHAR letter);
    /// Runs what the tip stands for; the tips are gone by then.
    void RunKeyTip(const KeyTip& tip);
    void CreateToolTip();
    /// The tip's tool covers the element under the pointer (nothing for none).
    void SetToolTipElement(CMFCRibbonBaseElement* element);

    DECLARE_MESSAGE_MAP()
};
