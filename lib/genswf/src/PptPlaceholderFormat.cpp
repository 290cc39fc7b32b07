/*
 * Wraps a placeholder's format and reads its type with -2 as the fallback for a failed read, so
 * IsBodyPlaceholder then answers false where other getters would throw.
 */
#include "PptPlaceholderFormat.h"

#include "Wrap.h"

namespace genswf {

boost::shared_ptr<CPptPlaceholderFormat> CPptPlaceholderFormat::Create(PowerPoint::PlaceholderFormat* format)
{
    return boost::shared_ptr<CPptPlaceholderFormat>(new CPptPlaceholderFormat(format));
}

CPptPlaceholderFormat::CPptPlaceholderFormat(PowerPoint::PlaceholderFormat* format) : CPpt(format) {}

CPptPlaceholderFormat::~CPptPlaceholderFormat() = default;

int CPptPlaceholderFormat::GetType()
{
    return ReadOnceOr(type_, Get(), &PowerPoint::PlaceholderFormat::get_Type, -2);
}

} // namespace genswf
