#pragma once

// The last step of the factories of the library's DirectShow filters.

#include <libmedia/Exception.h>

#include <dshow/interfaces.h>

#include <memory>
#include <string>

namespace libmedia {

/// The new filter (reference count 0) as IBaseFilter, which then owns it. A
/// filter that does not answer IBaseFilter is deleted, and CException(`step`) thrown.
template <class T>
CComPtr<IBaseFilter> HoldFilter(std::unique_ptr<T> filter, const std::wstring& step)
{
    CComPtr<IBaseFilter> result;
    if (FAILED(filter->NonDelegatingQueryInterface(IID_IBaseFilter, reinterpret_cast<void**>(&result))))
        throw CException(step);
    filter.release();
    return result;
}

} // namespace libmedia
