/*
 * Wraps a shape and keeps each property after its first read, so later changes made in PowerPoint
 * are not seen through the same wrapper.
 */
#include "PptShape.h"

#include "PptPlaceholderFormat.h"
#include "PptTextFrame.h"
#include "Wrap.h"

namespace genswf {

boost::shared_ptr<CPptShape> CPptShape::Create(PowerPoint::Shape* shape)
{
    return boost::shared_ptr<CPptShape>(new CPptShape(shape));
}

CPptShape::CPptShape(PowerPoint::Shape* shape) : CPpt(shape) {}

CPptShape::~CPptShape() = default;

std::wstring CPptShape::GetName()
{
    return ReadOnce(name_, Get(), &PowerPoint::Shape::get_Name, GENSWF_SITE);
}

int CPptShape::GetType()
{
    return ReadOnce(type_, Get(), &PowerPoint::Shape::get_Type, GENSWF_SITE);
}

int CPptShape::GetVisible()
{
    return ReadOnce(visible_, Get(), &PowerPoint::Shape::get_Visible, GENSWF_SITE);
}

int CPptShape::HasTextFrame()
{
    // An MsoTriState as a plain int, where msoTrue is -1, so test it against 0 rather than 1.
    return ReadOnce(hasTextFrame_, Get(), &PowerPoint::Shape::get_HasTextFrame, GENSWF_SITE);
}

boost::shared_ptr<CPptTextFrame> CPptShape::GetTextFrame()
{
    return ChildOnce(textFrameInterface_, textFrame_, Get(), &PowerPoint::Shape::get_TextFrame, GENSWF_SITE);
}

boost::shared_ptr<CPptPlaceholderFormat> CPptShape::GetPlaceholderFormat()
{
    // PowerPoint fails this read for a shape that is no placeholder, so check GetType first.
    return ChildOnce(placeholderFormatInterface_, placeholderFormat_, Get(), &PowerPoint::Shape::get_PlaceholderFormat,
                     GENSWF_SITE);
}

} // namespace genswf
