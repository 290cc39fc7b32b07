#pragma once

// A slide, its notes page and its transition.

#include <powerpoint/standin/layout.h>
#include <powerpoint/standin/tags.h>

namespace ppt {

class CSlide : public CObject<PowerPoint2003::_Slide> {
public:
    CSlide(StatePtr state, CPresentation* presentation, LONG id, CMaster& slideMaster, CMaster& notesMaster);
    ~CSlide() override;

    LONG SlideID() const { return id_; }
    CShapes& Shapes() { return *shapes_; }
    CSlideRange& NotesPage() { return *notesPage_; }
    CTags& Tags() { return *tags_; }
    CSlideShowTransition& Transition() { return *transition_; }
    CTimeLine& TimeLine() { return *timeLine_; }
    CCustomLayout& Layout() { return *layout_; }
    /// Called by the presentation that no longer holds the slide.
    void Orphan() { presentation_ = nullptr; }

    PowerPoint::MsoTriState displayMasterShapes = PowerPoint::msoTrue;
    PowerPoint::MsoTriState followMasterBackground = PowerPoint::msoTrue;
    /// The slide's background colour, 0x00BBGGRR; the background's fill sets it.
    DWORD background = 0x00FFFFFF;

    HRESULT get_Shapes(PowerPoint::Shapes** shapes) override;
    HRESULT get_NotesPage(PowerPoint::SlideRange** notesPage) override;
    HRESULT get_SlideID(LONG* id) override;
    HRESULT get_SlideIndex(LONG* index) override;
    HRESULT get_Tags(PowerPoint::Tags** tags) override;
    HRESULT get_SlideShowTransition(PowerPoint::SlideShowTransition** transition) override;
    HRESULT get_Parent(IDispatch** parent) override;
    HRESULT get_DisplayMasterShapes(PowerPoint::MsoTriState* display) override;
    HRESULT put_DisplayMasterShapes(PowerPoint::MsoTriState display) override;
    HRESULT get_FollowMasterBackground(PowerPoint::MsoTriState* follow) override;
    HRESULT put_FollowMasterBackground(PowerPoint::MsoTriState follow) override;
    HRESULT get_Background(PowerPoint::ShapeRange** background) override;
    /// E_FAIL for a slide that no presentation holds.
    HRESULT Delete() override;
    /// Draws the slide into a PNG file: a slide read from a file as its page
    /// drawn by LibreOffice, else (and where LibreOffice cannot) a sketch of
    /// the background, then the titles and texts of its visible shapes from the
    /// top. The filter must be "PNG" in any case. A size of 0 follows the
    /// slide's shape (96 pixels an inch when both are 0). E_INVALIDARG for
    /// another filter, E_FAIL when the file cannot be written (a missing folder).
    HRESULT Export(BSTR fileName, BSTR filterName, LONG scaleWidth, LONG scaleHeight) override;
    HRESULT Select() override;
    HRESULT get_TimeLine(PowerPoint2003::TimeLine** timeLine) override;
    HRESULT get_Design(PowerPoint2003::Design** design) override;

private:
    friend class CPresentation;

    CPresentation* presentation_;
    LONG id_;
    CComPtr<CShapes> shapes_;
    CComPtr<CSlideRange> notesPage_;
    CComPtr<CTags> tags_;
    CComPtr<CSlideShowTransition> transition_;
    CComPtr<CTimeLine> timeLine_;
    CComPtr<CDesign> design_;
    CComPtr<CCustomLayout> layout_;
    CComPtr<CShapeRange> background_;
};

/// A notes page: its shapes, and the notes master whose placeholders it may restore.
class CSlideRange : public CObject<PowerPoint::SlideRange> {
public:
    CSlideRange(StatePtr state, CMaster& master);

    CShapes& Shapes() { return *shapes_; }

    HRESULT get_Shapes(PowerPoint::Shapes** shapes) override;
    HRESULT get_Master(PowerPoint::_Master** master) override;

private:
    CComPtr<CShapes> shapes_;
    CComPtr<CMaster> master_;
};

class CSlideShowTransition : public CObject<PowerPoint2003::SlideShowTransition> {
public:
    explicit CSlideShowTransition(StatePtr state) : CObject(std::move(state)) {}

    PowerPoint::MsoTriState advanceOnTime = PowerPoint::msoFalse;
    float advanceTime = 0;
    PowerPoint::PpEntryEffect entryEffect = PowerPoint::ppEffectNone;
    PowerPoint::MsoTriState hidden = PowerPoint::msoFalse;
    PowerPoint::PpTransitionSpeed speed = PowerPoint::ppTransitionSpeedFast;
    float duration = 0.5f;

    HRESULT get_AdvanceOnTime(PowerPoint::MsoTriState* value) override;
    HRESULT put_AdvanceOnTime(PowerPoint::MsoTriState value) override;
    HRESULT get_AdvanceTime(float* seconds) override;
    HRESULT put_AdvanceTime(float seconds) override;
    HRESULT get_EntryEffect(PowerPoint::PpEntryEffect* effect) override;
    HRESULT put_EntryEffect(PowerPoint::PpEntryEffect effect) override;
    HRESULT get_Hidden(PowerPoint::MsoTriState* value) override;
    HRESULT put_Hidden(PowerPoint::MsoTriState value) override;
    HRESULT get_Speed(PowerPoint::PpTransitionSpeed* value) override;
    HRESULT put_Speed(PowerPoint::PpTransitionSpeed value) override;
    HRESULT get_Application(PowerPoint::_Application** application) override;
    HRESULT get_Duration(float* seconds) override;
    HRESULT put_Duration(float seconds) override;
};

} // namespace ppt
