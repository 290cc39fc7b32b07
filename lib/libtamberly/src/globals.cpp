/*
 * Turns the source position of a failed COM call into a thrown CTQComException, so ReportComError
 * never returns.
 */
#include <libtamberly/globals.h>

#include <dvkutils/string_utils.h>

namespace libtamberly {

void ReportComError(const char* file, int line)
{
    throw CTQComException(L"COM exception in file " + dvkutils::ansi_to_wide(file) + L" at line " +
                          std::to_wstring(line));
}

} // namespace libtamberly
