/*
 * Draws the ribbon's round main button, holds its picture and opens the bar's application menu on
 * a click. Both image setters replace the old picture and ask for a redraw. Drawing picks its
 * colours from the pressed and highlighted flags, then centres an icon or the first image on the
 * orb.
 */
#include <mfc/ribbon_application_button.h>

#include <mfc/dc.h>
#include <mfc/gdi_object.h>
#include <mfc/ribbon_bar.h>

#include <win32/icon.h>

IMPLEMENT_DYNCREATE(CMFCRibbonApplicationButton, CMFCRibbonButton)

CMFCRibbonApplicationButton::CMFCRibbonApplicationButton() = default;

CMFCRibbonApplicationButton::~CMFCRibbonApplicationButton() = default;

void CMFCRibbonApplicationButton::SetImage(HBITMAP bitmap)
{
    m_Image.Clear();
    m_Image.SetImageSize(CSize());
    m_Image.AddImage(bitmap, TRUE);
    Redraw();
}

void CMFCRibbonApplicationButton::SetImage(UINT resourceId)
{
    m_Image.Clear();
    m_Image.SetImageSize(CSize());
    m_Image.Load(resourceId);
    Redraw();
}

CSize CMFCRibbonApplicationButton::GetRegularSize(CDC*)
{
    // The size is the rectangle the bar laid out, so the picture is not measured.
    return m_rect.Size();
}

void CMFCRibbonApplicationButton::OnDraw(CDC* dc)
{
    // A round button whose rim lights up under the pointer.
    const COLORREF rim = m_bIsPressed ? RGB(200, 110, 30) : m_bIsHighlighted ? RGB(250, 170, 60) : RGB(90, 120, 170);
    const COLORREF body = m_bIsPressed ? RGB(240, 160, 80) : m_bIsHighlighted ? RGB(255, 214, 140) : RGB(214, 228, 246);
    CPen pen(PS_SOLID, 2, rim);
    CBrush brush(body);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    CRect orb = m_rect;
    orb.DeflateRect(1, 1);
    dc->Ellipse(orb.left, orb.top, orb.right, orb.bottom);
    // The old pen and brush go back before the local ones are destroyed, because a GDI object
    // should not be deleted while it is selected.
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    // An icon wins over the image list. Half of its 26 pixels is the 13 that centres it.
    if (m_hIcon) {
        ::DrawIconEx(dc->m_hDC, m_rect.CenterPoint().x - 13, m_rect.CenterPoint().y - 13, m_hIcon, 26, 26, 0, nullptr,
                     DI_NORMAL);
        return;
    }
    const CSize size = m_Image.GetImageSize();
    m_Image.Draw(dc, m_rect.left + (m_rect.Width() - size.cx) / 2, m_rect.top + (m_rect.Height() - size.cy) / 2, 0);
}

void CMFCRibbonApplicationButton::OnClick(CPoint)
{
    // Null until a bar takes the button, and again once another button replaces it.
    if (m_pParentRibbonBar)
        m_pParentRibbonBar->ShowApplicationMenu();
}
