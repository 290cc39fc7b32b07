/*
 * Reads a custom layout through IDispatch, looking each property up by name instead of using a
 * typed interface. Numbers go through ReadFloat and objects through ReadObject; both keep what
 * they got, so a property already read is not asked for again. The wrapper getters add a second
 * cache on top of the interface ones. A failed read is thrown as CPPTException, but an object of
 * another kind comes back empty.
 */
#include "PptCustomLayout.h"

#include "PptHyperlinks.h"
#include "PptShapes.h"
#include "PptTimeLine.h"
#include "Wrap.h"

#include <win32/text.h>

namespace genswf {
namespace {

// Reads a property by name into `result`; false when the name is unknown or the read fails.
bool ReadProperty(IDispatch* layout, const wchar_t* name, VARIANT& result)
{
    // GetIDsOfNames takes non-const names but only reads them, hence the cast.
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    DISPID id = DISPID_UNKNOWN;
    if (FAILED(layout->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id)))
        return false;
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    return SUCCEEDED(
        layout->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr));
}

// A new wrapper of the interface an operation gave, or empty when it gave none.
template <class W, class I>
boost::shared_ptr<W> WrapOnce(boost::shared_ptr<W>& cache, const CComPtr<I>& object)
{
    if (!cache && object)
        cache = W::Create(object);
    return cache;
}

} // namespace

boost::shared_ptr<CPptCustomLayout> CPptCustomLayoutDispatch::Create(IDispatch* layout)
{
    return boost::shared_ptr<CPptCustomLayout>(new CPptCustomLayoutDispatch(layout));
}

CPptCustomLayoutDispatch::CPptCustomLayoutDispatch(IDispatch* layout) : layout_(layout)
{
    assert(layout && "a wrapper is made only from an interface");
}

CPptCustomLayoutDispatch::~CPptCustomLayoutDispatch() = default;

// Accepts a VT_R4 only: a number of another type is not converted but counts as a failed read. The
// cache is filled after the throw, so a failed read is tried again on the next call.
float CPptCustomLayoutDispatch::ReadFloat(const wchar_t* name, SCached<float>& cache)
{
    if (cache.filled)
        return cache.value;
    VARIANT result;
    VariantInit(&result);
    const bool read = ReadProperty(layout_, name, result) && result.vt == VT_R4;
    // Meaningful only when read is true; taken out before the variant is cleared.
    const float value = result.fltVal;
    VariantClear(&result);
    if (!read)
        ThrowPPT(GENSWF_SITE);
    cache.value = value;
    cache.filled = true;
    return value;
}

template <class I>
CComPtr<I> CPptCustomLayoutDispatch::ReadObject(const wchar_t* name, CComPtr<I>& cache)
{
    if (!cache) {
        VARIANT result;
        VariantInit(&result);
        const bool read = ReadProperty(layout_, name, result) && result.vt == VT_DISPATCH;
        // An object that is not of the expected kind is no error: nothing is
        // kept, and the next call reads the property again.
        if (read && result.pdispVal)
            result.pdispVal->QueryInterface(&cache);
        // QueryInterface gave the cache a reference of its own, so the one in the variant can go.
        VariantClear(&result);
        if (!read)
            throw CPPTException(L"get ppt property " + std::wstring(name) + SiteText(GENSWF_SITE));
    }
    return cache;
}

int CPptCustomLayoutDispatch::GetDisplayMasterShapes()
{
    // A fixed answer; the layout is not asked.
    return PowerPoint::msoTrue;
}

float CPptCustomLayoutDispatch::GetWidth()
{
    return ReadFloat(L"Width", width_);
}

float CPptCustomLayoutDispatch::GetHeight()
{
    return ReadFloat(L"Height", height_);
}

CComPtr<PowerPoint::Shapes> CPptCustomLayoutDispatch::GetShapesInterface()
{
    return ReadObject(L"Shapes", shapesInterface_);
}

boost::shared_ptr<CPptShapes> CPptCustomLayoutDispatch::GetShapes()
{
    // The wrapper is tested first, so a kept one costs no property read. An interface that came
    // back empty leaves the wrapper empty too, so callers must expect a null pointer.
    return shapes_ ? shapes_ : WrapOnce(shapes_, GetShapesInterface());
}

CComPtr<PowerPoint2003::TimeLine> CPptCustomLayoutDispatch::GetTimeLineInterface()
{
    return ReadObject(L"TimeLine", timeLineInterface_);
}

boost::shared_ptr<CPptTimeLine> CPptCustomLayoutDispatch::GetTimeLine()
{
    return timeLine_ ? timeLine_ : WrapOnce(timeLine_, GetTimeLineInterface());
}

CComPtr<PowerPoint::Hyperlinks> CPptCustomLayoutDispatch::GetHyperlinksInterface()
{
    return ReadObject(L"Hyperlinks", hyperlinksInterface_);
}

boost::shared_ptr<CPptHyperlinks> CPptCustomLayoutDispatch::GetHyperlinks()
{
    return hyperlinks_ ? hyperlinks_ : WrapOnce(hyperlinks_, GetHyperlinksInterface());
}

CComPtr<PowerPoint::ShapeRange> CPptCustomLayoutDispatch::GetBackground()
{
    return ReadObject(L"Background", backgroundInterface_);
}

} // namespace genswf
