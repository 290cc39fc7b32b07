#pragma once

// PowerPoint's automation object model as the system calls it: the interfaces
// and members of the edition PowerPoint 2000 has (namespace PowerPoint), and
// the members later editions added (namespace PowerPoint2003). A newer
// interface derives from the older one of the same name and shares its id, so
// it is reached by QueryInterface for that id. Members keep their published
// raw forms: properties are get_/put_ calls, everything returns an HRESULT,
// the automation type `long` is the 32-bit LONG.

#include <com/variant.h>

namespace PowerPoint {

// The major versions (the number at the start of Application.Version) from
// which the newer members exist.
constexpr int kPowerPoint2002 = 10;
constexpr int kPowerPoint2007 = 12;
constexpr int kPowerPoint2010 = 14;

enum MsoTriState : INT {
    msoTrue = -1,
    msoFalse = 0,
    msoCTrue = 1,
    msoTriStateMixed = -2,
    msoTriStateToggle = -3,
};

enum MsoShapeType : INT {
    msoShapeTypeMixed = -2,
    msoAutoShape = 1,
    msoChart = 3,
    msoFreeform = 5,
    msoGroup = 6,
    msoEmbeddedOLEObject = 7,
    msoPicture = 13,
    msoPlaceholder = 14,
    msoMedia = 16,
    msoTextBox = 17,
    msoTable = 19,
    msoSmartArt = 24,
};

enum PpPlaceholderType : INT {
    ppPlaceholderMixed = -2,
    ppPlaceholderObject = 7,
    ppPlaceholderTitle = 1,
    ppPlaceholderBody = 2,
    ppPlaceholderCenterTitle = 3,
    ppPlaceholderSubtitle = 4,
    ppPlaceholderVerticalTitle = 5,
    ppPlaceholderVerticalBody = 6,
    ppPlaceholderChart = 8,
    ppPlaceholderBitmap = 9,
    ppPlaceholderMediaClip = 10,
    ppPlaceholderOrgChart = 11,
    ppPlaceholderTable = 12,
    ppPlaceholderSlideNumber = 13,
    ppPlaceholderHeader = 14,
    ppPlaceholderFooter = 15,
    ppPlaceholderDate = 16,
    ppPlaceholderVerticalObject = 17,
    ppPlaceholderPicture = 18,
};

enum PpTransitionSpeed : INT {
    ppTransitionSpeedMixed = -2,
    ppTransitionSpeedSlow = 1,
    ppTransitionSpeedMedium = 2,
    ppTransitionSpeedFast = 3,
};

enum PpEntryEffect : INT {
    ppEffectMixed = -2,
    ppEffectNone = 0,
    ppEffectCut = 257,
    ppEffectCutThroughBlack = 258,
    ppEffectRandom = 513,
    ppEffectDissolve = 1537,
    ppEffectFade = 1793,
    ppEffectFadeSmoothly = 3849,
};

enum PpSlideLayout : INT {
    ppLayoutBlank = 12,
};

enum PpSlideShowAdvanceMode : INT {
    ppSlideShowManualAdvance = 1,
    ppSlideShowUseSlideTimings = 2,
    ppSlideShowRehearseNewTimings = 3,
};

enum PpSlideShowType : INT {
    ppShowTypeSpeaker = 1,
    ppShowTypeWindow = 2,
    ppShowTypeKiosk = 3,
};

enum PpSlideShowState : INT {
    ppSlideShowRunning = 1,
    ppSlideShowPaused = 2,
    ppSlideShowBlackScreen = 3,
    ppSlideShowWhiteScreen = 4,
    ppSlideShowDone = 5,
};

enum PpWindowState : INT {
    ppWindowNormal = 1,
    ppWindowMinimized = 2,
    ppWindowMaximized = 3,
};

enum MsoAnimEffect : INT {
    msoAnimEffectCustom = 0,
    msoAnimEffectAppear = 1,
    msoAnimEffectFly = 2,
    msoAnimEffectRandomEffects = 24,
};

enum MsoAnimTriggerType : INT {
    msoAnimTriggerMixed = -1,
    msoAnimTriggerNone = 0,
    msoAnimTriggerOnPageClick = 1,
    msoAnimTriggerWithPrevious = 2,
    msoAnimTriggerAfterPrevious = 3,
    msoAnimTriggerOnShapeClick = 4,
};

enum MsoAnimTextUnitEffect : INT {
    msoAnimTextUnitEffectMixed = -1,
    msoAnimTextUnitEffectByParagraph = 0,
    msoAnimTextUnitEffectByCharacter = 1,
    msoAnimTextUnitEffectByWord = 2,
};

enum MsoAnimDirection : INT {
    msoAnimDirectionNone = 0,
};

struct _Application;
struct Presentations;
struct _Presentation;
struct Slides;
struct _Slide;
struct SlideRange;
struct SlideShowTransition;
struct PageSetup;
struct Tags;
struct Shapes;
struct Shape;
struct ShapeRange;
struct PlaceholderFormat;
struct TextFrame;
struct TextRange;
struct _Master;
struct Hyperlinks;
struct Hyperlink;
struct DocumentWindows;
struct DocumentWindow;
struct FillFormat;
struct ColorFormat;
struct SlideShowSettings;
struct SlideShowWindow;
struct SlideShowView;

} // namespace PowerPoint

namespace PowerPoint2003 {
struct _Slide;
struct SlideShowTransition;
struct _Master;
struct Design;
struct TimeLine;
struct Sequences;
struct Sequence;
struct Effect;
struct Timing;
struct EffectInformation;
struct EffectParameters;
} // namespace PowerPoint2003

// Every interface of the model is dual; its destructor is protected, as COM
// objects are only released.
#define PPT_INTERFACE_END(name)                                                                                        \
protected:                                                                                                             \
    ~name() = default;

namespace PowerPoint {

struct _Application : IDispatch {
    virtual HRESULT get_Presentations(Presentations** presentations) = 0;
    /// The version text, such as "14.0".
    virtual HRESULT get_Version(BSTR* version) = 0;
    virtual HRESULT get_Visible(MsoTriState* visible) = 0;
    virtual HRESULT put_Visible(MsoTriState visible) = 0;
    virtual HRESULT get_WindowState(PpWindowState* state) = 0;
    virtual HRESULT put_WindowState(PpWindowState state) = 0;
    virtual HRESULT Quit() = 0;
    /// The windows of every open presentation.
    virtual HRESULT get_Windows(DocumentWindows** windows) = 0;
    PPT_INTERFACE_END(_Application)
};

struct Presentations : IDispatch {
    virtual HRESULT get_Count(LONG* count) = 0;
    /// One-based index (VT_I4) or the presentation's name (VT_BSTR).
    virtual HRESULT Item(VARIANT index, _Presentation** presentation) = 0;
    virtual HRESULT Add(MsoTriState withWindow, _Presentation** presentation) = 0;
    virtual HRESULT Open(BSTR fileName, MsoTriState readOnly, MsoTriState untitled, MsoTriState withWindow,
                         _Presentation** presentation) = 0;
    PPT_INTERFACE_END(Presentations)
};

struct _Presentation : IDispatch {
    virtual HRESULT get_Application(_Application** application) = 0;
    virtual HRESULT get_Slides(Slides** slides) = 0;
    virtual HRESULT get_PageSetup(PageSetup** pageSetup) = 0;
    virtual HRESULT get_Tags(Tags** tags) = 0;
    virtual HRESULT get_SlideMaster(_Master** master) = 0;
    virtual HRESULT get_NotesMaster(_Master** master) = 0;
    /// The folder of the file; empty for a presentation never saved.
    virtual HRESULT get_Path(BSTR* path) = 0;
    virtual HRESULT get_FullName(BSTR* fullName) = 0;
    virtual HRESULT get_Name(BSTR* name) = 0;
    virtual HRESULT Save() = 0;
    /// The presentation's own windows; none for one opened without a window.
    virtual HRESULT get_Windows(DocumentWindows** windows) = 0;
    virtual HRESULT get_SlideShowSettings(SlideShowSettings** settings) = 0;
    PPT_INTERFACE_END(_Presentation)
};

struct DocumentWindows : IDispatch {
    virtual HRESULT get_Count(LONG* count) = 0;
    /// One-based.
    virtual HRESULT Item(LONG index, DocumentWindow** window) = 0;
    PPT_INTERFACE_END(DocumentWindows)
};

struct DocumentWindow : IDispatch {
    virtual HRESULT get_Application(_Application** application) = 0;
    /// Closes the window and with it the presentation, without saving.
    virtual HRESULT Close() = 0;
    PPT_INTERFACE_END(DocumentWindow)
};

struct Slides : IDispatch {
    virtual HRESULT get_Count(LONG* count) = 0;
    /// One-based index as a VARIANT (VT_I4).
    virtual HRESULT Item(VARIANT index, _Slide** slide) = 0;
    /// Inserts a new slide at the one-based index (1 to the count + 1).
    virtual HRESULT Add(LONG index, PpSlideLayout layout, _Slide** slide) = 0;
    PPT_INTERFACE_END(Slides)
};

struct _Slide : IDispatch {
    virtual HRESULT get_Shapes(Shapes** shapes) = 0;
    virtual HRESULT get_NotesPage(SlideRange** notesPage) = 0;
    /// The id that stays with the slide when slides move; a copy gets a new one.
    virtual HRESULT get_SlideID(LONG* id) = 0;
    virtual HRESULT get_SlideIndex(LONG* index) = 0;
    virtual HRESULT get_Tags(Tags** tags) = 0;
    virtual HRESULT get_SlideShowTransition(SlideShowTransition** transition) = 0;
    /// The presentation, as IDispatch.
    virtual HRESULT get_Parent(IDispatch** parent) = 0;
    virtual HRESULT get_DisplayMasterShapes(MsoTriState* display) = 0;
    virtual HRESULT put_DisplayMasterShapes(MsoTriState display) = 0;
    virtual HRESULT get_FollowMasterBackground(MsoTriState* follow) = 0;
    virtual HRESULT put_FollowMasterBackground(MsoTriState follow) = 0;
    virtual HRESULT get_Background(ShapeRange** background) = 0;
    /// Takes the slide out of its presentation.
    virtual HRESULT Delete() = 0;
    virtual HRESULT Export(BSTR fileName, BSTR filterName, LONG scaleWidth, LONG scaleHeight) = 0;
    virtual HRESULT Select() = 0;
    PPT_INTERFACE_END(_Slide)
};

struct SlideRange : IDispatch {
    virtual HRESULT get_Shapes(Shapes** shapes) = 0;
    virtual HRESULT get_Master(_Master** master) = 0;
    PPT_INTERFACE_END(SlideRange)
};

struct SlideShowTransition : IDispatch {
    virtual HRESULT get_AdvanceOnTime(MsoTriState* advanceOnTime) = 0;
    virtual HRESULT put_AdvanceOnTime(MsoTriState advanceOnTime) = 0;
    /// Seconds.
    virtual HRESULT get_AdvanceTime(float* seconds) = 0;
    virtual HRESULT put_AdvanceTime(float seconds) = 0;
    virtual HRESULT get_EntryEffect(PpEntryEffect* effect) = 0;
    virtual HRESULT put_EntryEffect(PpEntryEffect effect) = 0;
    virtual HRESULT get_Hidden(MsoTriState* hidden) = 0;
    virtual HRESULT put_Hidden(MsoTriState hidden) = 0;
    virtual HRESULT get_Speed(PpTransitionSpeed* speed) = 0;
    virtual HRESULT put_Speed(PpTransitionSpeed speed) = 0;
    virtual HRESULT get_Application(_Application** application) = 0;
    PPT_INTERFACE_END(SlideShowTransition)
};

struct PageSetup : IDispatch {
    /// Points.
    virtual HRESULT get_SlideWidth(float* width) = 0;
    virtual HRESULT put_SlideWidth(float width) = 0;
    virtual HRESULT get_SlideHeight(float* height) = 0;
    virtual HRESULT put_SlideHeight(float height) = 0;
    PPT_INTERFACE_END(PageSetup)
};

struct Tags : IDispatch {
    virtual HRESULT get_Count(LONG* count) = 0;
    /// The value of the named tag; the empty text for a name without a tag.
    virtual HRESULT Item(BSTR name, BSTR* value) = 0;
    /// Adds the tag, or replaces the value of the tag of that name.
    virtual HRESULT Add(BSTR name, BSTR value) = 0;
    virtual HRESULT Delete(BSTR name) = 0;
    /// The name (upper case, as stored) and the value of a tag by one-based index.
    virtual HRESULT Name(LONG index, BSTR* name) = 0;
    virtual HRESULT Value(LONG index, BSTR* value) = 0;
    PPT_INTERFACE_END(Tags)
};

struct Shapes : IDispatch {
    virtual HRESULT get_Count(LONG* count) = 0;
    /// One-based index (VT_I4) or the shape's name (VT_BSTR).
    virtual HRESULT Item(VARIANT index, Shape** shape) = 0;
    virtual HRESULT get_HasTitle(MsoTriState* hasTitle) = 0;
    /// Fails when there is no title placeholder.
    virtual HRESULT get_Title(Shape** title) = 0;
    /// Restores a placeholder of the layout or master; -1 for a position or
    /// size gives the default placement.
    virtual HRESULT AddPlaceholder(PpPlaceholderType type, float left, float top, float width, float height,
                                   Shape** shape) = 0;
    PPT_INTERFACE_END(Shapes)
};

struct Shape : IDispatch {
    virtual HRESULT get_Name(BSTR* name) = 0;
    virtual HRESULT get_Type(MsoShapeType* type) = 0;
    virtual HRESULT get_Visible(MsoTriState* visible) = 0;
    virtual HRESULT get_HasTextFrame(MsoTriState* hasTextFrame) = 0;
    virtual HRESULT get_TextFrame(TextFrame** textFrame) = 0;
    /// Fails for a shape that is not a placeholder.
    virtual HRESULT get_PlaceholderFormat(PlaceholderFormat** format) = 0;
    PPT_INTERFACE_END(Shape)
};

struct ShapeRange : IDispatch {
    virtual HRESULT get_Count(LONG* count) = 0;
    virtual HRESULT get_Fill(FillFormat** fill) = 0;
    PPT_INTERFACE_END(ShapeRange)
};

struct FillFormat : IDispatch {
    /// Makes the fill one plain colour, its fore colour.
    virtual HRESULT Solid() = 0;
    virtual HRESULT get_ForeColor(ColorFormat** color) = 0;
    PPT_INTERFACE_END(FillFormat)
};

struct ColorFormat : IDispatch {
    /// 0x00BBGGRR.
    virtual HRESULT get_RGB(LONG* rgb) = 0;
    virtual HRESULT put_RGB(LONG rgb) = 0;
    PPT_INTERFACE_END(ColorFormat)
};

struct SlideShowSettings : IDispatch {
    virtual HRESULT get_AdvanceMode(PpSlideShowAdvanceMode* mode) = 0;
    virtual HRESULT put_AdvanceMode(PpSlideShowAdvanceMode mode) = 0;
    virtual HRESULT get_ShowType(PpSlideShowType* type) = 0;
    virtual HRESULT put_ShowType(PpSlideShowType type) = 0;
    virtual HRESULT get_ShowScrollbar(MsoTriState* show) = 0;
    virtual HRESULT put_ShowScrollbar(MsoTriState show) = 0;
    /// Starts the show, running, on its first slide, in a window of its own.
    virtual HRESULT Run(SlideShowWindow** window) = 0;
    PPT_INTERFACE_END(SlideShowSettings)
};

struct SlideShowWindow : IDispatch {
    /// The show's window handle.
    virtual HRESULT get_HWND(LONG* window) = 0;
    virtual HRESULT get_View(SlideShowView** view) = 0;
    PPT_INTERFACE_END(SlideShowWindow)
};

struct SlideShowView : IDispatch {
    virtual HRESULT get_Application(_Application** application) = 0;
    /// The next animation step, or the next slide after the last one.
    virtual HRESULT Next() = 0;
    /// Goes to the one-based show position; msoTrue plays the slide's entry and
    /// its animations from the start.
    virtual HRESULT GotoSlide(LONG index, MsoTriState resetSlide) = 0;
    virtual HRESULT get_State(PpSlideShowState* state) = 0;
    virtual HRESULT put_State(PpSlideShowState state) = 0;
    /// The one-based show position on screen.
    virtual HRESULT get_CurrentShowPosition(LONG* position) = 0;
    /// The animation steps of the slide played so far.
    virtual HRESULT GetClickIndex(LONG* index) = 0;
    virtual HRESULT Exit() = 0;
    PPT_INTERFACE_END(SlideShowView)
};

struct PlaceholderFormat : IDispatch {
    virtual HRESULT get_Type(PpPlaceholderType* type) = 0;
    PPT_INTERFACE_END(PlaceholderFormat)
};

struct TextFrame : IDispatch {
    virtual HRESULT get_HasText(MsoTriState* hasText) = 0;
    virtual HRESULT get_TextRange(TextRange** range) = 0;
    PPT_INTERFACE_END(TextFrame)
};

struct TextRange : IDispatch {
    virtual HRESULT get_Text(BSTR* text) = 0;
    virtual HRESULT put_Text(BSTR text) = 0;
    /// The number of units (paragraphs, words, characters) the range was made of.
    virtual HRESULT get_Count(LONG* count) = 0;
    /// Sub-ranges by one-based start and length. A start of 0 or less begins
    /// at the first unit and then a negative length takes them all; a start of
    /// 1 or more takes one unit when the length is negative.
    virtual HRESULT Paragraphs(LONG start, LONG length, TextRange** range) = 0;
    virtual HRESULT Words(LONG start, LONG length, TextRange** range) = 0;
    virtual HRESULT Characters(LONG start, LONG length, TextRange** range) = 0;
    PPT_INTERFACE_END(TextRange)
};

struct _Master : IDispatch {
    virtual HRESULT get_Shapes(Shapes** shapes) = 0;
    PPT_INTERFACE_END(_Master)
};

struct Hyperlinks : IDispatch {
    virtual HRESULT get_Count(LONG* count) = 0;
    /// One-based index.
    virtual HRESULT Item(LONG index, Hyperlink** hyperlink) = 0;
    PPT_INTERFACE_END(Hyperlinks)
};

struct Hyperlink : IDispatch {
    virtual HRESULT get_Address(BSTR* address) = 0;
    PPT_INTERFACE_END(Hyperlink)
};

} // namespace PowerPoint

namespace PowerPoint2003 {

using PowerPoint::MsoAnimDirection;
using PowerPoint::MsoAnimEffect;
using PowerPoint::MsoAnimTextUnitEffect;
using PowerPoint::MsoAnimTriggerType;
using PowerPoint::MsoTriState;

/// From PowerPoint 2002 on: the slide's time line and design.
struct _Slide : PowerPoint::_Slide {
    virtual HRESULT get_TimeLine(TimeLine** timeLine) = 0;
    virtual HRESULT get_Design(Design** design) = 0;
    PPT_INTERFACE_END(_Slide)
};

/// From PowerPoint 2010 on: the transition's duration in seconds.
struct SlideShowTransition : PowerPoint::SlideShowTransition {
    virtual HRESULT get_Duration(float* seconds) = 0;
    virtual HRESULT put_Duration(float seconds) = 0;
    PPT_INTERFACE_END(SlideShowTransition)
};

/// From PowerPoint 2002 on: the master's time line.
struct _Master : PowerPoint::_Master {
    virtual HRESULT get_TimeLine(TimeLine** timeLine) = 0;
    PPT_INTERFACE_END(_Master)
};

struct Design : IDispatch {
    virtual HRESULT get_SlideMaster(_Master** master) = 0;
    PPT_INTERFACE_END(Design)
};

struct TimeLine : IDispatch {
    virtual HRESULT get_MainSequence(Sequence** sequence) = 0;
    virtual HRESULT get_InteractiveSequences(Sequences** sequences) = 0;
    PPT_INTERFACE_END(TimeLine)
};

struct Sequences : IDispatch {
    virtual HRESULT get_Count(LONG* count) = 0;
    /// One-based index.
    virtual HRESULT Item(LONG index, Sequence** sequence) = 0;
    PPT_INTERFACE_END(Sequences)
};

struct Sequence : IDispatch {
    virtual HRESULT get_Count(LONG* count) = 0;
    /// One-based index.
    virtual HRESULT Item(LONG index, Effect** effect) = 0;
    PPT_INTERFACE_END(Sequence)
};

struct Effect : IDispatch {
    /// The animated shape; S_OK with null when the effect animates none.
    virtual HRESULT get_Shape(PowerPoint::Shape** shape) = 0;
    virtual HRESULT get_Timing(Timing** timing) = 0;
    virtual HRESULT get_EffectInformation(EffectInformation** information) = 0;
    virtual HRESULT get_EffectParameters(EffectParameters** parameters) = 0;
    virtual HRESULT get_EffectType(MsoAnimEffect* type) = 0;
    /// One-based paragraph of the shape's text that the effect animates.
    virtual HRESULT get_Paragraph(LONG* paragraph) = 0;
    virtual HRESULT get_DisplayName(BSTR* name) = 0;
    PPT_INTERFACE_END(Effect)
};

struct Timing : IDispatch {
    /// Seconds of one run.
    virtual HRESULT get_Duration(float* seconds) = 0;
    virtual HRESULT get_TriggerType(MsoAnimTriggerType* type) = 0;
    virtual HRESULT get_TriggerDelayTime(float* seconds) = 0;
    virtual HRESULT get_RepeatCount(LONG* count) = 0;
    virtual HRESULT get_AutoReverse(MsoTriState* autoReverse) = 0;
    PPT_INTERFACE_END(Timing)
};

struct EffectInformation : IDispatch {
    virtual HRESULT get_TextUnitEffect(MsoAnimTextUnitEffect* effect) = 0;
    PPT_INTERFACE_END(EffectInformation)
};

struct EffectParameters : IDispatch {
    virtual HRESULT get_Direction(MsoAnimDirection* direction) = 0;
    PPT_INTERFACE_END(EffectParameters)
};

} // namespace PowerPoint2003

#undef PPT_INTERFACE_END

namespace PowerPoint {
/// The class registered as "PowerPoint.Application".
struct Application;
} // namespace PowerPoint

// The 2003 edition's interfaces share the ids of the older ones they extend.
COM_DECLARE_UUID(PowerPoint::Application, "91493441-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::_Application, "91493442-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::Presentations, "91493462-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::_Presentation, "9149349D-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::Slides, "91493469-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::_Slide, "9149346A-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint2003::_Slide, "9149346A-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::SlideRange, "9149346B-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::SlideShowTransition, "91493471-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint2003::SlideShowTransition, "91493471-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::PageSetup, "914934A8-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::Tags, "914934B9-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::Shapes, "91493475-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::Shape, "91493479-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::ShapeRange, "9149347B-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::PlaceholderFormat, "91493477-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::TextFrame, "91493484-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::TextRange, "9149348F-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::_Master, "9149347A-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint2003::_Master, "9149347A-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::Hyperlinks, "91493464-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::Hyperlink, "91493465-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::DocumentWindows, "91493455-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::DocumentWindow, "91493457-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::FillFormat, "000C0314-0000-0000-C000-000000000046")
COM_DECLARE_UUID(PowerPoint::ColorFormat, "000C0312-0000-0000-C000-000000000046")
COM_DECLARE_UUID(PowerPoint::SlideShowSettings, "9149345A-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::SlideShowWindow, "91493453-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint::SlideShowView, "91493459-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint2003::Design, "914934D5-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint2003::TimeLine, "914934DC-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint2003::Sequences, "914934DD-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint2003::Sequence, "914934DE-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint2003::Effect, "914934DF-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint2003::Timing, "914934E0-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint2003::EffectParameters, "914934E1-5A91-11CF-8700-00AA0060263B")
COM_DECLARE_UUID(PowerPoint2003::EffectInformation, "914934E2-5A91-11CF-8700-00AA0060263B")
