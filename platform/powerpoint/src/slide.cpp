#include <powerpoint/standin/slide.h>

#include "slide_picture.h"
#include "standin_util.h"

namespace ppt {

CSlide::CSlide(StatePtr state, CPresentation* presentation, LONG id, CMaster& slideMaster, CMaster& notesMaster)
    : CObject(std::move(state)), presentation_(presentation), id_(id)
{
    shapes_ = com::Make<CShapes>(State());
    notesPage_ = com::Make<CSlideRange>(State(), notesMaster);
    notesPage_->Shapes().AddPlaceholder(PowerPoint::ppPlaceholderBody);
    tags_ = com::Make<CTags>(State());
    transition_ = com::Make<CSlideShowTransition>(State());
    timeLine_ = com::Make<CTimeLine>(State());
    design_ = com::Make<CDesign>(State(), slideMaster);
    layout_ = com::Make<CCustomLayout>(State());
    background_ = com::Make<CShapeRange>(State(), &background);
    AddProperty(L"CustomLayout", kPowerPoint2007, [this](VARIANT* result) {
        result->vt = VT_DISPATCH;
        return Give<IDispatch>(layout_.p, &result->pdispVal);
    });
}

CSlide::~CSlide()
{
    // The background's colour may outlive the slide.
    background_->Fill().ForeColor().Orphan();
}

HRESULT CSlide::get_Shapes(PowerPoint::Shapes** shapes)
{
    PPT_ENTER("get_Shapes");
    return Give(shapes_.p, shapes);
}

HRESULT CSlide::get_NotesPage(PowerPoint::SlideRange** notesPage)
{
    PPT_ENTER("get_NotesPage");
    return Give(notesPage_.p, notesPage);
}

HRESULT CSlide::get_SlideID(LONG* id)
{
    PPT_ENTER("get_SlideID");
    return GiveValue(id_, id);
}

HRESULT CSlide::get_SlideIndex(LONG* index)
{
    PPT_ENTER("get_SlideIndex");
    if (!presentation_)
        return E_FAIL;
    const auto& items = presentation_->Slides().items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].p == this)
            return GiveValue(static_cast<LONG>(i + 1), index);
    }
    return E_FAIL;
}

HRESULT CSlide::get_Tags(PowerPoint::Tags** tags)
{
    PPT_ENTER("get_Tags");
    return Give(tags_.p, tags);
}

HRESULT CSlide::get_SlideShowTransition(PowerPoint::SlideShowTransition** transition)
{
    PPT_ENTER("get_SlideShowTransition");
    return Give(transition_.p, transition);
}

HRESULT CSlide::get_Parent(IDispatch** parent)
{
    PPT_ENTER("get_Parent");
    if (!presentation_)
        return E_FAIL;
    return Give<IDispatch>(presentation_, parent);
}

HRESULT CSlide::get_DisplayMasterShapes(PowerPoint::MsoTriState* display)
{
    PPT_ENTER("get_DisplayMasterShapes");
    return GiveValue(displayMasterShapes, display);
}

HRESULT CSlide::put_DisplayMasterShapes(PowerPoint::MsoTriState display)
{
    PPT_ENTER("put_DisplayMasterShapes");
    displayMasterShapes = display;
    return S_OK;
}

HRESULT CSlide::get_FollowMasterBackground(PowerPoint::MsoTriState* follow)
{
    PPT_ENTER("get_FollowMasterBackground");
    return GiveValue(followMasterBackground, follow);
}

HRESULT CSlide::put_FollowMasterBackground(PowerPoint::MsoTriState follow)
{
    PPT_ENTER("put_FollowMasterBackground");
    followMasterBackground = follow;
    return S_OK;
}

HRESULT CSlide::get_Background(PowerPoint::ShapeRange** background)
{
    PPT_ENTER("get_Background");
    return Give(background_.p, background);
}

HRESULT CSlide::Delete()
{
    PPT_ENTER("Delete");
    if (!presentation_)
        return E_FAIL;
    // The caller's reference keeps this object alive while the presentation lets go.
    presentation_->DeleteSlide(*this);
    return S_OK;
}

HRESULT CSlide::Export(BSTR fileName, BSTR filterName, LONG scaleWidth, LONG scaleHeight)
{
    PPT_ENTER("Export");
    return ExportSlidePicture(*this, presentation_, fileName, filterName, scaleWidth, scaleHeight);
}

HRESULT CSlide::Select()
{
    PPT_ENTER("Select");
    return S_OK;
}

HRESULT CSlide::get_TimeLine(PowerPoint2003::TimeLine** timeLine)
{
    PPT_ENTER("get_TimeLine", kPowerPoint2002);
    return Give(timeLine_.p, timeLine);
}

HRESULT CSlide::get_Design(PowerPoint2003::Design** design)
{
    PPT_ENTER("get_Design", kPowerPoint2002);
    return Give(design_.p, design);
}

CSlideRange::CSlideRange(StatePtr state, CMaster& master) : CObject(std::move(state)), master_(&master)
{
    shapes_ = com::Make<CShapes>(State());
    shapes_->RestoreFrom(&master.Shapes());
}

HRESULT CSlideRange::get_Shapes(PowerPoint::Shapes** shapes)
{
    PPT_ENTER("get_Shapes");
    return Give(shapes_.p, shapes);
}

HRESULT CSlideRange::get_Master(PowerPoint::_Master** master)
{
    PPT_ENTER("get_Master");
    return Give(master_.p, master);
}

HRESULT CSlideShowTransition::get_AdvanceOnTime(PowerPoint::MsoTriState* value)
{
    PPT_ENTER("get_AdvanceOnTime");
    return GiveValue(advanceOnTime, value);
}

HRESULT CSlideShowTransition::put_AdvanceOnTime(PowerPoint::MsoTriState value)
{
    PPT_ENTER("put_AdvanceOnTime");
    advanceOnTime = value;
    return S_OK;
}

HRESULT CSlideShowTransition::get_AdvanceTime(float* seconds)
{
    PPT_ENTER("get_AdvanceTime");
    return GiveValue(advanceTime, seconds);
}

HRESULT CSlideShowTransition::put_AdvanceTime(float seconds)
{
    PPT_ENTER("put_AdvanceTime");
    advanceTime = seconds;
    return S_OK;
}

HRESULT CSlideShowTransition::get_EntryEffect(PowerPoint::PpEntryEffect* effect)
{
    PPT_ENTER("get_EntryEffect");
    return GiveValue(entryEffect, effect);
}

HRESULT CSlideShowTransition::put_EntryEffect(PowerPoint::PpEntryEffect effect)
{
    PPT_ENTER("put_EntryEffect");
    entryEffect = effect;
    return S_OK;
}

HRESULT CSlideShowTransition::get_Hidden(PowerPoint::MsoTriState* value)
{
    PPT_ENTER("get_Hidden");
    return GiveValue(hidden, value);
}

HRESULT CSlideShowTransition::put_Hidden(PowerPoint::MsoTriState value)
{
    PPT_ENTER("put_Hidden");
    hidden = value;
    return S_OK;
}

HRESULT CSlideShowTransition::get_Speed(PowerPoint::PpTransitionSpeed* value)
{
    PPT_ENTER("get_Speed");
    return GiveValue(speed, value);
}

HRESULT CSlideShowTransition::put_Speed(PowerPoint::PpTransitionSpeed value)
{
    PPT_ENTER("put_Speed");
    speed = value;
    return S_OK;
}

HRESULT CSlideShowTransition::get_Application(PowerPoint::_Application** application)
{
    PPT_ENTER("get_Application");
    if (!State()->application)
        return E_FAIL;
    return Give(State()->application, application);
}

HRESULT CSlideShowTransition::get_Duration(float* seconds)
{
    PPT_ENTER("get_Duration", kPowerPoint2010);
    return GiveValue(duration, seconds);
}

HRESULT CSlideShowTransition::put_Duration(float seconds)
{
    PPT_ENTER("put_Duration", kPowerPoint2010);
    duration = seconds;
    return S_OK;
}

} // namespace ppt
