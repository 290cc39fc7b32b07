#pragma once

// Masters, designs and custom layouts, with the hyperlinks a layout holds.

#include <powerpoint/standin/animation.h>
#include <powerpoint/standin/shapes.h>

#include <string>
#include <vector>

namespace ppt {

class CMaster : public CObject<PowerPoint2003::_Master> {
public:
    explicit CMaster(StatePtr state);

    CShapes& Shapes() { return *shapes_; }
    CTimeLine& TimeLine() { return *timeLine_; }

    HRESULT get_Shapes(PowerPoint::Shapes** shapes) override;
    HRESULT get_TimeLine(PowerPoint2003::TimeLine** timeLine) override;

private:
    CComPtr<CShapes> shapes_;
    CComPtr<CTimeLine> timeLine_;
};

class CDesign : public CObject<PowerPoint2003::Design> {
public:
    CDesign(StatePtr state, CMaster& master) : CObject(std::move(state)), master_(&master) {}

    HRESULT get_SlideMaster(PowerPoint2003::_Master** master) override;

private:
    CComPtr<CMaster> master_;
};

class CHyperlinks : public CObject<PowerPoint::Hyperlinks> {
public:
    explicit CHyperlinks(StatePtr state) : CObject(std::move(state)) {}

    CComPtr<CHyperlink> Add(const std::wstring& address);

    HRESULT get_Count(LONG* count) override;
    HRESULT Item(LONG index, PowerPoint::Hyperlink** hyperlink) override;

    std::vector<CComPtr<CHyperlink>> items;
};

class CHyperlink : public CObject<PowerPoint::Hyperlink> {
public:
    CHyperlink(StatePtr state, std::wstring linkAddress) : CObject(std::move(state)), address(std::move(linkAddress)) {}

    std::wstring address;

    HRESULT get_Address(BSTR* value) override;
};

/// A slide's custom layout (PowerPoint 2007 on). The type library declares no
/// interface for it: it is read late bound only, through the properties
/// "Name", "Width", "Height" (VT_R4), "DisplayMasterShapes" (VT_I4), and
/// "Shapes", "TimeLine", "Hyperlinks", "Background" (VT_DISPATCH).
class CCustomLayout : public CObject<IDispatch> {
public:
    explicit CCustomLayout(StatePtr state);

    CShapes& Shapes() { return *shapes_; }
    CTimeLine& TimeLine() { return *timeLine_; }
    CHyperlinks& Hyperlinks() { return *hyperlinks_; }
    CShapeRange& Background() { return *background_; }

    std::wstring name = L"Title and Content";
    float width = 720;
    float height = 540;
    PowerPoint::MsoTriState displayMasterShapes = PowerPoint::msoTrue;

private:
    CComPtr<CShapes> shapes_;
    CComPtr<CTimeLine> timeLine_;
    CComPtr<CHyperlinks> hyperlinks_;
    CComPtr<CShapeRange> background_;
};

} // namespace ppt
