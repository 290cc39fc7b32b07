#pragma once

#include <libmedia/Exception.h>

namespace libmedia {

/// A failed creation or write of an output file, told apart from other media errors.
class CExceptionWriteOutputFile : public CException {
public:
    using CException::CException;
};

} // namespace libmedia
