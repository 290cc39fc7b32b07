#include <mfc/visual_manager.h>

#include <mfc/gdi_object.h>

#include <win32/resource.h>
#include <win32/text.h>

#include <mfc/dc.h>
#include <mfc/ribbon_base_element.h>
#include <mfc/ribbon_panel.h>

#include <algorithm>
#include <memory>

IMPLEMENT_DYNCREATE(CMFCVisualManager, CObject)

namespace {

std::unique_ptr<CMFCVisualManager>& Instance()
{
    static std::unique_ptr<CMFCVisualManager> instance;
    return instance;
}

constexpr COLORREF kBar = RGB(191, 212, 238);
constexpr COLORREF kCategory = RGB(219, 232, 248);
constexpr COLORREF kCategoryLine = RGB(141, 178, 227);
constexpr COLORREF kPanel = RGB(207, 224, 245);
constexpr COLORREF kPanelHot = RGB(232, 241, 252);
constexpr COLORREF kCaption = RGB(193, 214, 240);
constexpr COLORREF kCaptionHot = RGB(214, 229, 248);
constexpr COLORREF kPanelLine = RGB(164, 194, 232);
constexpr COLORREF kText = RGB(21, 66, 139);
constexpr COLORREF kTextDisabled = RGB(141, 141, 141);

COLORREF Mix(COLORREF from, COLORREF to, int alpha)
{
    alpha = std::clamp(alpha, 0, 255);
    auto channel = [alpha](int a, int b) { return static_cast<BYTE>((a * (255 - alpha) + b * alpha + 127) / 255); };
    return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
               channel(GetBValue(from), GetBValue(to)));
}

} // namespace

CMFCVisualManager::CMFCVisualManager() = default;

CMFCVisualManager::~CMFCVisualManager() = default;

CMFCVisualManager* CMFCVisualManager::GetInstance()
{
    if (!Instance())
        Instance() = std::make_unique<CMFCVisualManager>();
    return Instance().get();
}

void CMFCVisualManager::SetDefaultManager(CRuntimeClass* managerClass)
{
    if (!managerClass || !managerClass->IsDerivedFrom(RUNTIME_CLASS(CMFCVisualManager)))
        return;
    std::unique_ptr<CObject> made(managerClass->CreateObject());
    if (auto* manager = dynamic_cast<CMFCVisualManager*>(made.get())) {
        made.release();
        Instance().reset(manager);
        manager->OnUpdateSystemColors();
    }
}

COLORREF CMFCVisualManager::GetRibbonBarBackground() const
{
    return kBar;
}

COLORREF CMFCVisualManager::GetToolbarDisabledTextColor() const
{
    return kTextDisabled;
}

COLORREF CMFCVisualManager::GetRibbonCaptionBackground() const
{
    return RGB(219, 232, 248);
}

COLORREF CMFCVisualManager::GetRibbonPanelTextColor(CMFCRibbonPanel*) const
{
    return kText;
}

void CMFCVisualManager::OnDrawRibbonCategory(CDC* dc, CMFCRibbonCategory*, CRect rect)
{
    dc->FillSolidRect(&rect, kCategory);
    dc->Draw3dRect(&rect, kCategoryLine, kCategoryLine);
}

void CMFCVisualManager::OnDrawRibbonCategoryTab(CDC* dc, const CRect& tab, LPCWSTR name, BOOL active, BOOL highlighted)
{
    if (active || highlighted) {
        CRect fill = tab;
        if (active)
            fill.bottom += 1;
        dc->FillSolidRect(&fill, active ? kCategory : kPanelHot);
        dc->FillSolidRect(tab.left, tab.top, 1, fill.Height(), kCategoryLine);
        dc->FillSolidRect(tab.right - 1, tab.top, 1, fill.Height(), kCategoryLine);
        dc->FillSolidRect(tab.left, tab.top, tab.Width(), 1, kCategoryLine);
    }
    CRect text = tab;
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(kText);
    dc->DrawText(name, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CMFCVisualManager::OnDrawRibbonKeyTip(CDC* dc, const CRect& rect, LPCWSTR keys, BOOL disabled)
{
    dc->FillSolidRect(&rect, RGB(250, 250, 236));
    dc->Draw3dRect(&rect, RGB(118, 118, 118), RGB(118, 118, 118));
    CRect text = rect;
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(disabled ? kTextDisabled : RGB(32, 32, 32));
    dc->DrawText(keys, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CMFCVisualManager::DrawPanelBackground(CDC* dc, const CRect& rect, const CRect& caption, int alpha, BOOL collapsed)
{
    CRect body = rect;
    if (!collapsed && caption.Height() > 0)
        body.bottom = caption.top;
    dc->FillSolidRect(&body, Mix(kPanel, kPanelHot, alpha));
    if (!collapsed && caption.Height() > 0)
        dc->FillSolidRect(&caption, Mix(kCaption, kCaptionHot, alpha));
    dc->Draw3dRect(&rect, kPanelLine, kPanelLine);
}

COLORREF CMFCVisualManager::OnDrawRibbonPanel(CDC* dc, CMFCRibbonPanel* panel, CRect rect, CRect caption)
{
    DrawPanelBackground(dc, rect, caption, panel->IsHighlighted() ? 255 : 0, panel->IsCollapsed());
    return GetRibbonPanelTextColor(panel);
}

COLORREF CMFCVisualManager::OnFillRibbonButton(CDC* dc, CMFCRibbonBaseElement* button)
{
    if (button->IsDisabled())
        return kTextDisabled;
    const CRect& rect = button->GetRect();
    COLORREF fill = CLR_INVALID;
    if (button->IsPressed() && button->IsHighlighted())
        fill = RGB(251, 140, 60);
    else if (button->IsChecked())
        fill = button->IsHighlighted() ? RGB(252, 180, 100) : RGB(255, 206, 120);
    else if (button->IsHighlighted())
        fill = RGB(255, 231, 162);
    if (fill != CLR_INVALID) {
        dc->FillSolidRect(&rect, fill);
        dc->Draw3dRect(&rect, RGB(219, 206, 153), RGB(219, 206, 153));
    }
    return kText;
}

CString CMFCVisualManager::LoadStyleXml()
{
    if (m_nStyleResourceID == 0)
        return CString();
    HMODULE module = AfxGetResourceHandle();
    HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(m_nStyleResourceID), L"STYLE_XML");
    if (!resource)
        return CString();
    const auto* bytes = static_cast<const char*>(::LockResource(::LoadResource(module, resource)));
    if (!bytes)
        return CString();
    return CString(win32::Utf8ToWide(std::string(bytes, ::SizeofResource(module, resource))));
}
