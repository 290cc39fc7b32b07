/*
 * Builds slide masters and custom layouts together with the objects they own, and gives access to
 * a design's master and to hyperlinks. A master answers through typed COM getters, while a layout
 * registers its properties by name for late-bound callers.
 */
#include <powerpoint/standin/layout.h>

#include "standin_util.h"

namespace ppt {

CMaster::CMaster(StatePtr state) : CObject(std::move(state))
{
    shapes_ = com::Make<CShapes>(State());
    timeLine_ = com::Make<CTimeLine>(State());
}

HRESULT CMaster::get_Shapes(PowerPoint::Shapes** shapes)
{
    PPT_GET(shapes_, shapes);
}

HRESULT CMaster::get_TimeLine(PowerPoint2003::TimeLine** timeLine)
{
    PPT_GET_SINCE(timeLine_, timeLine, kPowerPoint2002);
}

HRESULT CDesign::get_SlideMaster(PowerPoint2003::_Master** master)
{
    PPT_GET(master_, master);
}

CComPtr<CHyperlink> CHyperlinks::Add(const std::wstring& address)
{
    CComPtr<CHyperlink> hyperlink = com::Make<CHyperlink>(State(), address);
    items.push_back(hyperlink);
    return hyperlink;
}

HRESULT CHyperlink::get_Address(BSTR* value)
{
    PPT_GET(address, value);
}

namespace {

// The getter keeps a plain pointer without a reference, so the object must live as long as the
// property table. The layout's own members meet this.
template <class T>
std::function<HRESULT(VARIANT*)> DispatchOf(const CComPtr<T>& object)
{
    T* held = object.p;
    return [held](VARIANT* result) {
        result->vt = VT_DISPATCH;
        return Give<IDispatch>(held, &result->pdispVal);
    };
}

} // namespace

// The children must exist before DispatchOf is called, since it copies their pointers at once. The
// getters that capture this read their field on each call, so later changes to the name or size
// are seen. Registration order sets the dispatch ids, so a property inserted in the middle shifts
// those after it.
CCustomLayout::CCustomLayout(StatePtr state) : CObject(std::move(state))
{
    shapes_ = com::Make<CShapes>(State());
    timeLine_ = com::Make<CTimeLine>(State());
    hyperlinks_ = com::Make<CHyperlinks>(State());
    background_ = com::Make<CShapeRange>(State());
    AddProperty(L"Name", 0, [this](VARIANT* result) {
        result->vt = VT_BSTR;
        return GiveText(name, &result->bstrVal);
    });
    AddProperty(L"Width", 0, [this](VARIANT* result) {
        result->vt = VT_R4;
        result->fltVal = width;
        return S_OK;
    });
    AddProperty(L"Height", 0, [this](VARIANT* result) {
        result->vt = VT_R4;
        result->fltVal = height;
        return S_OK;
    });
    AddProperty(L"DisplayMasterShapes", 0, [this](VARIANT* result) {
        result->vt = VT_I4;
        result->lVal = displayMasterShapes;
        return S_OK;
    });
    AddProperty(L"Shapes", 0, DispatchOf(shapes_));
    AddProperty(L"TimeLine", 0, DispatchOf(timeLine_));
    AddProperty(L"Hyperlinks", 0, DispatchOf(hyperlinks_));
    AddProperty(L"Background", 0, DispatchOf(background_));
}

} // namespace ppt
