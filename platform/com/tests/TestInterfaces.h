#pragma once

// Small interfaces and objects the COM tests share.

#include <com/object.h>

struct ICounter : IDispatch {
    virtual HRESULT Next(LONG* value) = 0;

protected:
    ~ICounter() = default;
};
struct IOther : IUnknown {
    virtual HRESULT Ping() = 0;

protected:
    ~IOther() = default;
};
COM_DECLARE_UUID(ICounter, "6B2F6E10-3C55-4C0E-9A57-0D7F6A0C1001")
COM_DECLARE_UUID(IOther, "6B2F6E10-3C55-4C0E-9A57-0D7F6A0C1002")

// Declared with an id, implemented by nobody.
struct IUnused : IUnknown {
protected:
    ~IUnused() = default;
};
COM_DECLARE_UUID(IUnused, "6B2F6E10-3C55-4C0E-9A57-0D7F6A0C1003")

// Counts its live instances, so a test sees exactly when the last reference goes.
class CCounter : public com::Object<ICounter, IOther> {
public:
    explicit CCounter(int* live) : live_(live) { ++*live_; }
    ~CCounter() override { --*live_; }

    HRESULT Next(LONG* value) override
    {
        *value = ++value_;
        return S_OK;
    }
    HRESULT Ping() override { return S_OK; }
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }

private:
    int* live_;
    LONG value_ = 0;
};
