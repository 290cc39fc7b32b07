#pragma once

// The base of every object of the stand-in: the state an application's objects
// share, failure injection and call counting, and the late-bound properties.

#include <com/object.h>
#include <powerpoint/object_model.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ppt {

class CApplication;
class CPresentation;
class CPresentations;
class CSlides;
class CSlide;
class CSlideRange;
class CSlideShowTransition;
class CPageSetup;
class CTags;
class CShapes;
class CShape;
class CShapeRange;
class CFillFormat;
class CColorFormat;
class CSlideShowSettings;
class CSlideShowWindow;
class CSlideShowView;
class CPlaceholderFormat;
class CTextFrame;
class CMaster;
class CDesign;
class CTimeLine;
class CSequences;
class CSequence;
class CEffect;
class CTiming;
class CEffectInformation;
class CEffectParameters;
class CHyperlinks;
class CHyperlink;
class CCustomLayout;
class CPackage;
class CDocumentWindows;
class CDocumentWindow;
class CSlidePages;

/// What all objects of one application share.
struct SState {
    /// The version text the application reports; its leading number gates members.
    std::wstring version = L"14.0";
    CApplication* application = nullptr;
    LONG nextSlideId = 256;
    /// What the last failed Open or Save of a .pptx package said; empty after one that worked.
    std::wstring lastError;

    /// The major version: the number at the start of the version text, 0 when none.
    int Major() const;
};
using StatePtr = std::shared_ptr<SState>;

using PowerPoint::kPowerPoint2002;
using PowerPoint::kPowerPoint2007;
using PowerPoint::kPowerPoint2010;

/// Failure injection and call counting per member. A member is named by its
/// raw method name ("get_Count", "put_Text", "Item"); a property read late
/// bound is named by its property name ("Width", "CustomLayout").
class CMembers {
public:
    /// Every later call of `member` fails with `hr`; S_OK makes it work again.
    void Fail(const std::string& member, HRESULT hr = E_FAIL);
    /// The calls of `member` so far, failed and refused ones included.
    int Calls(const std::string& member) const;
    void ResetCalls();

protected:
    explicit CMembers(StatePtr state) : state_(std::move(state)) {}
    ~CMembers() = default;

    /// Counts the call, then refuses a member newer than the application's
    /// version with DISP_E_MEMBERNOTFOUND, then gives an injected failure.
    HRESULT Enter(const char* member, int sinceMajor = 0);
    const StatePtr& State() const { return state_; }

private:
    struct SMember {
        int calls = 0;
        HRESULT failure = S_OK;
    };
    StatePtr state_;
    std::map<std::string, SMember> members_;
};

/// The late-bound side of every object: properties that GetIDsOfNames and
/// Invoke (DISPATCH_PROPERTYGET, no arguments) answer by name.
class CDispatchTable : public CMembers {
public:
    /// Makes a read of `name` give a copy of `value` in place of the property.
    void Override(const std::wstring& name, const VARIANT& value);

protected:
    explicit CDispatchTable(StatePtr state) : CMembers(std::move(state)) {}
    ~CDispatchTable();

    using Getter = std::function<HRESULT(VARIANT*)>;
    void AddProperty(const std::wstring& name, int sinceMajor, Getter get);

    HRESULT IdsOfNames(LPOLESTR* names, UINT count, DISPID* ids);
    HRESULT InvokeProperty(DISPID member, WORD flags, DISPPARAMS* params, VARIANT* result);

private:
    struct SProperty {
        std::wstring name;
        std::string member;
        int sinceMajor;
        Getter get;
    };
    std::vector<SProperty> properties_;
    std::map<std::string, VARIANT> overrides_;
};

/// The base of every object of the stand-in.
template <class... Interfaces>
class CObject : public com::Object<Interfaces...>, public CDispatchTable {
public:
    HRESULT GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        return IdsOfNames(names, count, ids);
    }
    HRESULT Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                   UINT*) override
    {
        return InvokeProperty(member, flags, params, result);
    }

protected:
    explicit CObject(StatePtr state) : CDispatchTable(std::move(state)) {}
};

} // namespace ppt
