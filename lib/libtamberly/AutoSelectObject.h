#pragma once

#include <win32/gdi.h>

class CDC;
class CGdiObject;

/// Selects a GDI object into a DC for the length of a scope and selects the
/// previous object back at its end. An object without a handle selects, and
/// restores, nothing.
class CAutoSelectObject {
public:
    CAutoSelectObject(CDC& dc, CGdiObject& object);
    ~CAutoSelectObject();
    CAutoSelectObject(const CAutoSelectObject&) = delete;
    CAutoSelectObject& operator=(const CAutoSelectObject&) = delete;

private:
    CDC& dc_;
    HGDIOBJ previous_ = nullptr;
};
