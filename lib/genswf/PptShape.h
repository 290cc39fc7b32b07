#pragma once

#include "Cached.h"
#include "Ppt.h"

#include <string>

namespace genswf {

class CPptShape : public CPpt<struct PowerPoint::Shape> {
public:
    static boost::shared_ptr<CPptShape> Create(PowerPoint::Shape* shape);
    ~CPptShape() override;

    std::wstring GetName();
    /// MsoShapeType (14 is a placeholder).
    int GetType();
    int GetVisible();
    /// MsoTriState; any value but 0 means the shape has one.
    int HasTextFrame();
    boost::shared_ptr<CPptTextFrame> GetTextFrame();
    boost::shared_ptr<CPptPlaceholderFormat> GetPlaceholderFormat();

private:
    explicit CPptShape(PowerPoint::Shape* shape);

    SCached<std::wstring> name_;
    SCached<int> type_;
    SCached<int> visible_;
    SCached<int> hasTextFrame_;
    CComPtr<PowerPoint::TextFrame> textFrameInterface_;
    boost::shared_ptr<CPptTextFrame> textFrame_;
    CComPtr<PowerPoint::PlaceholderFormat> placeholderFormatInterface_;
    boost::shared_ptr<CPptPlaceholderFormat> placeholderFormat_;
};

} // namespace genswf
