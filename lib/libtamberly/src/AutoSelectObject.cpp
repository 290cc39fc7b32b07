/*
 * Selects a GDI object into a DC for the length of a scope, then puts the previous one back.
 */
#include <libtamberly/AutoSelectObject.h>

#include <mfc/dc.h>

CAutoSelectObject::CAutoSelectObject(CDC& dc, CGdiObject& object) : dc_(dc)
{
    // With no handle, previous_ stays unset and the destructor changes nothing.
    if (object.GetSafeHandle())
        previous_ = ::SelectObject(dc_, object.GetSafeHandle());
}

CAutoSelectObject::~CAutoSelectObject()
{
    if (previous_)
        ::SelectObject(dc_, previous_);
}
