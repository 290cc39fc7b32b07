#pragma once

// The in-process PowerPoint: an application that holds live presentations in
// memory and answers the object model of <powerpoint/object_model.h>.
//
// Presentations.Open reads .pptx packages into these objects, and Save writes
// what changed back into the package (src/pptx_*.cpp).
//
// Tests build presentations in code through the classes below (their public
// fields are the object's state; change them freely), inject failures and
// count calls per member (CMembers), and set the version that gates the newer
// members. Programs reach the same application through COM once
// RegisterApplicationClass has put "PowerPoint.Application" into the class
// table. The objects belong to the COM thread that uses them and take no locks.
//
// A child holds no reference to its parent: an application keeps its
// presentations, a presentation its slides and masters, and so on down. A
// child that outlives its parent answers the parent's members with E_FAIL.

#include <com/object.h>
#include <powerpoint/object_model.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ppt {

class CApplication;
class CPresentation;
class CPresentations;
class CSlides;
class CSlide;
class CSlideRange;
class CSlideShowTransition;
class CPageSetup;
class CTags;
class CShapes;
class CShape;
class CShapeRange;
class CPlaceholderFormat;
class CTextFrame;
class CMaster;
class CDesign;
class CTimeLine;
class CSequences;
class CSequence;
class CEffect;
class CTiming;
class CEffectInformation;
class CEffectParameters;
class CHyperlinks;
class CHyperlink;
class CCustomLayout;
class CPackage;
class CSlidePages;

/// What all objects of one application share.
struct SState {
    /// The version text the application reports; its leading number gates members.
    std::wstring version = L"14.0";
    CApplication* application = nullptr;
    LONG nextSlideId = 256;
    /// What the last failed Open or Save of a .pptx package said; empty after one that worked.
    std::wstring lastError;

    /// The major version: the number at the start of the version text, 0 when none.
    int Major() const;
};
using StatePtr = std::shared_ptr<SState>;

// The major versions from which the newer members exist.
constexpr int kPowerPoint2002 = 10;
constexpr int kPowerPoint2007 = 12;
constexpr int kPowerPoint2010 = 14;

/// Failure injection and call counting per member. A member is named by its
/// raw method name ("get_Count", "put_Text", "Item"); a property read late
/// bound is named by its property name ("Width", "CustomLayout").
class CMembers {
public:
    /// Every later call of `member` fails with `hr`; S_OK makes it work again.
    void Fail(const std::string& member, HRESULT hr = E_FAIL);
    /// The calls of `member` so far, failed and refused ones included.
    int Calls(const std::string& member) const;
    void ResetCalls();

protected:
    explicit CMembers(StatePtr state) : state_(std::move(state)) {}
    ~CMembers() = default;

    /// Counts the call, then refuses a member newer than the application's
    /// version with DISP_E_MEMBERNOTFOUND, then gives an injected failure.
    HRESULT Enter(const char* member, int sinceMajor = 0);
    const StatePtr& State() const { return state_; }

private:
    struct SMember {
        int calls = 0;
        HRESULT failure = S_OK;
    };
    StatePtr state_;
    std::map<std::string, SMember> members_;
};

/// The late-bound side of every object: properties that GetIDsOfNames and
/// Invoke (DISPATCH_PROPERTYGET, no arguments) answer by name.
class CDispatchTable : public CMembers {
public:
    /// Makes a read of `name` give a copy of `value` in place of the property.
    void Override(const std::wstring& name, const VARIANT& value);

protected:
    explicit CDispatchTable(StatePtr state) : CMembers(std::move(state)) {}
    ~CDispatchTable();

    using Getter = std::function<HRESULT(VARIANT*)>;
    void AddProperty(const std::wstring& name, int sinceMajor, Getter get);

    HRESULT IdsOfNames(LPOLESTR* names, UINT count, DISPID* ids);
    HRESULT InvokeProperty(DISPID member, WORD flags, DISPPARAMS* params, VARIANT* result);

private:
    struct SProperty {
        std::wstring name;
        std::string member;
        int sinceMajor;
        Getter get;
    };
    std::vector<SProperty> properties_;
    std::map<std::string, VARIANT> overrides_;
};

/// The base of every object of the stand-in.
template <class... Interfaces>
class CObject : public com::Object<Interfaces...>, public CDispatchTable {
public:
    HRESULT GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        return IdsOfNames(names, count, ids);
    }
    HRESULT Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                   UINT*) override
    {
        return InvokeProperty(member, flags, params, result);
    }

protected:
    explicit CObject(StatePtr state) : CDispatchTable(std::move(state)) {}
};

class CApplication : public CObject<PowerPoint::_Application> {
public:
    /// A new application, which becomes the running one that COM hands out.
    static CComPtr<CApplication> Create();
    /// The running application, or null.
    static CComPtr<CApplication> Running();

    void SetVersion(const std::wstring& version) { State()->version = version; }
    /// Why the last Open or Save of a .pptx package failed; empty after one that worked.
    const std::wstring& LastError() const { return State()->lastError; }
    CPresentations& Presentations() { return *presentations_; }
    /// A new presentation that was never saved ("Presentation1", ...).
    CComPtr<CPresentation> AddPresentation();

    PowerPoint::MsoTriState visible = PowerPoint::msoFalse;
    PowerPoint::PpWindowState windowState = PowerPoint::ppWindowNormal;

    HRESULT get_Presentations(PowerPoint::Presentations** presentations) override;
    HRESULT get_Version(BSTR* version) override;
    HRESULT get_Visible(PowerPoint::MsoTriState* value) override;
    HRESULT put_Visible(PowerPoint::MsoTriState value) override;
    HRESULT get_WindowState(PowerPoint::PpWindowState* state) override;
    HRESULT put_WindowState(PowerPoint::PpWindowState state) override;
    HRESULT Quit() override;

    CApplication();
    ~CApplication() override;

private:
    CComPtr<CPresentations> presentations_;
};

class CPresentations : public CObject<PowerPoint::Presentations> {
public:
    explicit CPresentations(StatePtr state);
    ~CPresentations() override;

    /// A new presentation of that full name (empty: never saved).
    CComPtr<CPresentation> Add(const std::wstring& fullName);
    std::size_t size() const { return items_.size(); }
    CPresentation& at(std::size_t index) { return *items_.at(index); }
    void Clear();

    HRESULT get_Count(LONG* count) override;
    HRESULT Item(VARIANT index, PowerPoint::_Presentation** presentation) override;
    HRESULT Add(PowerPoint::MsoTriState withWindow, PowerPoint::_Presentation** presentation) override;
    /// Opens a file registered with RegisterPresentationFile, or else reads the
    /// .pptx package of that name (a failure says why in SState::lastError).
    HRESULT Open(BSTR fileName, PowerPoint::MsoTriState readOnly, PowerPoint::MsoTriState untitled,
                 PowerPoint::MsoTriState withWindow, PowerPoint::_Presentation** presentation) override;

private:
    std::vector<CComPtr<CPresentation>> items_;
    int untitled_ = 0;

    void Remove(CPresentation* presentation);
};

class CPresentation : public CObject<PowerPoint::_Presentation> {
public:
    /// `fullName` is the Windows path of the file, or a bare name for one never saved.
    CPresentation(StatePtr state, std::wstring fullName, bool saved);
    ~CPresentation() override;

    /// Appends a slide with a new id, an empty body placeholder on its notes page.
    CComPtr<CSlide> AddSlide();
    /// Inserts a copy after the slide at `index`: a new id, copies of its tags,
    /// transition, shapes and notes.
    CComPtr<CSlide> DuplicateSlide(std::size_t index);
    /// Moves a slide; its id goes with it.
    void MoveSlide(std::size_t from, std::size_t to);
    void DeleteSlide(std::size_t index);

    CSlides& Slides() { return *slides_; }
    CSlide& Slide(std::size_t index);
    CTags& Tags() { return *tags_; }
    CPageSetup& PageSetup() { return *pageSetup_; }
    CMaster& SlideMaster() { return *slideMaster_; }
    CMaster& NotesMaster() { return *notesMaster_; }
    const std::wstring& FullName() const { return fullName_; }
    const std::wstring& LastError() const { return State()->lastError; }
    void SetLastError(const std::wstring& message) { State()->lastError = message; }

    // What a .pptx reader builds with: masters and layouts of this
    // application, slides that keep the package's ids, and the package that
    // Save writes back to.
    CComPtr<CMaster> NewMaster();
    CComPtr<CCustomLayout> NewLayout();
    /// Makes these the presentation's masters; call it before adding slides.
    void UseMasters(CComPtr<CMaster> slideMaster, CComPtr<CMaster> notesMaster);
    /// Appends a slide of id `id` on that master and layout; later new slides get higher ids.
    CComPtr<CSlide> AddSlide(LONG id, CMaster& slideMaster, CCustomLayout& layout);
    void AttachPackage(std::shared_ptr<CPackage> package) { package_ = std::move(package); }
    /// The file's pages as LibreOffice draws them, which Export shows; null for none.
    void AttachPages(std::shared_ptr<CSlidePages> pages) { pages_ = std::move(pages); }
    CSlidePages* Pages() const { return pages_.get(); }
    /// The file name without its folder.
    std::wstring Name() const;

    HRESULT get_Application(PowerPoint::_Application** application) override;
    HRESULT get_Slides(PowerPoint::Slides** slides) override;
    HRESULT get_PageSetup(PowerPoint::PageSetup** pageSetup) override;
    HRESULT get_Tags(PowerPoint::Tags** tags) override;
    HRESULT get_SlideMaster(PowerPoint::_Master** master) override;
    HRESULT get_NotesMaster(PowerPoint::_Master** master) override;
    HRESULT get_Path(BSTR* path) override;
    HRESULT get_FullName(BSTR* fullName) override;
    HRESULT get_Name(BSTR* name) override;
    /// Writes the changes back into the .pptx package the presentation was read
    /// from; without one, succeeds unless a test made "Save" fail.
    HRESULT Save() override;

private:
    CComPtr<CSlide> NewSlide();

    std::shared_ptr<CPackage> package_;
    std::shared_ptr<CSlidePages> pages_;
    std::wstring fullName_;
    bool saved_;
    CComPtr<CSlides> slides_;
    CComPtr<CTags> tags_;
    CComPtr<CPageSetup> pageSetup_;
    CComPtr<CMaster> slideMaster_;
    CComPtr<CMaster> notesMaster_;
};

class CSlides : public CObject<PowerPoint::Slides> {
public:
    explicit CSlides(StatePtr state) : CObject(std::move(state)) {}

    std::size_t size() const { return items.size(); }

    HRESULT get_Count(LONG* count) override;
    HRESULT Item(VARIANT index, PowerPoint::_Slide** slide) override;

    std::vector<CComPtr<CSlide>> items;
};

class CSlide : public CObject<PowerPoint2003::_Slide> {
public:
    CSlide(StatePtr state, CPresentation* presentation, LONG id, CMaster& slideMaster, CMaster& notesMaster);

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
    /// The slide's background colour, 0x00BBGGRR.
    DWORD background = 0x00FFFFFF;

    HRESULT get_Shapes(PowerPoint::Shapes** shapes) override;
    HRESULT get_NotesPage(PowerPoint::SlideRange** notesPage) override;
    HRESULT get_SlideID(LONG* id) override;
    HRESULT get_SlideIndex(LONG* index) override;
    HRESULT get_Tags(PowerPoint::Tags** tags) override;
    HRESULT get_SlideShowTransition(PowerPoint::SlideShowTransition** transition) override;
    HRESULT get_Parent(IDispatch** parent) override;
    HRESULT get_DisplayMasterShapes(PowerPoint::MsoTriState* display) override;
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

class CPageSetup : public CObject<PowerPoint::PageSetup> {
public:
    explicit CPageSetup(StatePtr state) : CObject(std::move(state)) {}

    float slideWidth = 720;
    float slideHeight = 540;

    HRESULT get_SlideWidth(float* width) override;
    HRESULT put_SlideWidth(float width) override;
    HRESULT get_SlideHeight(float* height) override;
    HRESULT put_SlideHeight(float height) override;
};

/// Named texts. Names are kept in upper case and compared without regard to case.
class CTags : public CObject<PowerPoint::Tags> {
public:
    explicit CTags(StatePtr state) : CObject(std::move(state)) {}

    void Set(const std::wstring& name, const std::wstring& value);
    /// The value, empty when there is no such tag.
    std::wstring Get(const std::wstring& name) const;
    bool Has(const std::wstring& name) const;
    std::size_t size() const { return items_.size(); }
    void CopyFrom(const CTags& other) { items_ = other.items_; }
    /// Names (upper case) and values, in the order they were added.
    const std::vector<std::pair<std::wstring, std::wstring>>& Items() const { return items_; }
    /// What the last Add received: whether its value came as a null BSTR.
    bool lastValueWasNull = false;

    HRESULT get_Count(LONG* count) override;
    HRESULT Item(BSTR name, BSTR* value) override;
    HRESULT Add(BSTR name, BSTR value) override;
    HRESULT Delete(BSTR name) override;
    HRESULT Name(LONG index, BSTR* name) override;
    HRESULT Value(LONG index, BSTR* value) override;

private:
    std::vector<std::pair<std::wstring, std::wstring>> items_;
};

class CShapes : public CObject<PowerPoint::Shapes> {
public:
    explicit CShapes(StatePtr state) : CObject(std::move(state)) {}

    /// An ordinary shape, with a text frame holding `text`.
    CComPtr<CShape> AddShape(const std::wstring& name, const std::wstring& text = L"");
    /// A placeholder with a text frame holding `text`.
    CComPtr<CShape> AddPlaceholder(PowerPoint::PpPlaceholderType type, const std::wstring& text = L"");
    /// A picture: no text frame.
    CComPtr<CShape> AddPicture(const std::wstring& name);
    void Add(CComPtr<CShape> shape) { items.push_back(std::move(shape)); }
    std::size_t size() const { return items.size(); }
    CShape& at(std::size_t index) { return *items.at(index); }
    /// AddPlaceholder on these shapes only restores placeholders that `source` has.
    void RestoreFrom(CShapes* source) { source_ = source; }
    void CopyFrom(const CShapes& other);

    HRESULT get_Count(LONG* count) override;
    HRESULT Item(VARIANT index, PowerPoint::Shape** shape) override;
    HRESULT get_HasTitle(PowerPoint::MsoTriState* hasTitle) override;
    HRESULT get_Title(PowerPoint::Shape** title) override;
    /// Fails when a placeholder of that type is there already, or when the
    /// source of the placeholders lacks it.
    HRESULT AddPlaceholder(PowerPoint::PpPlaceholderType type, float left, float top, float width, float height,
                           PowerPoint::Shape** shape) override;

    std::vector<CComPtr<CShape>> items;

private:
    bool HasPlaceholder(PowerPoint::PpPlaceholderType type) const;
    CShape* Title() const;

    CComPtr<CShapes> source_;
    int added_ = 0;
};

class CShape : public CObject<PowerPoint::Shape> {
public:
    CShape(StatePtr state, std::wstring name, PowerPoint::MsoShapeType type);

    /// Gives the shape a text frame (when it has none) holding `text`.
    void SetText(const std::wstring& text);
    /// The text of its frame, empty without one.
    std::wstring Text() const;
    void MakePlaceholder(PowerPoint::PpPlaceholderType type);
    CComPtr<CShape> Clone() const;

    std::wstring name;
    PowerPoint::MsoShapeType type;
    PowerPoint::MsoTriState visible = PowerPoint::msoTrue;
    CComPtr<CTextFrame> textFrame;
    CComPtr<CPlaceholderFormat> placeholderFormat;

    HRESULT get_Name(BSTR* name) override;
    HRESULT get_Type(PowerPoint::MsoShapeType* type) override;
    HRESULT get_Visible(PowerPoint::MsoTriState* visible) override;
    HRESULT get_HasTextFrame(PowerPoint::MsoTriState* hasTextFrame) override;
    HRESULT get_TextFrame(PowerPoint::TextFrame** textFrame) override;
    HRESULT get_PlaceholderFormat(PowerPoint::PlaceholderFormat** format) override;
};

class CShapeRange : public CObject<PowerPoint::ShapeRange> {
public:
    explicit CShapeRange(StatePtr state) : CObject(std::move(state)) {}

    LONG count = 1;

    HRESULT get_Count(LONG* value) override;
};

class CPlaceholderFormat : public CObject<PowerPoint::PlaceholderFormat> {
public:
    CPlaceholderFormat(StatePtr state, PowerPoint::PpPlaceholderType placeholderType)
        : CObject(std::move(state)), type(placeholderType)
    {
    }

    PowerPoint::PpPlaceholderType type;

    HRESULT get_Type(PowerPoint::PpPlaceholderType* value) override;
};

/// The text of a shape. Paragraphs end at '\r'.
class CTextFrame : public CObject<PowerPoint::TextFrame> {
public:
    explicit CTextFrame(StatePtr state) : CObject(std::move(state)) {}

    std::wstring text;

    HRESULT get_HasText(PowerPoint::MsoTriState* hasText) override;
    HRESULT get_TextRange(PowerPoint::TextRange** range) override;
};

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

class CTimeLine : public CObject<PowerPoint2003::TimeLine> {
public:
    explicit CTimeLine(StatePtr state);

    CSequence& MainSequence() { return *main_; }
    CSequences& InteractiveSequences() { return *interactive_; }

    HRESULT get_MainSequence(PowerPoint2003::Sequence** sequence) override;
    HRESULT get_InteractiveSequences(PowerPoint2003::Sequences** sequences) override;

private:
    CComPtr<CSequence> main_;
    CComPtr<CSequences> interactive_;
};

class CSequences : public CObject<PowerPoint2003::Sequences> {
public:
    explicit CSequences(StatePtr state) : CObject(std::move(state)) {}

    CComPtr<CSequence> Add();

    HRESULT get_Count(LONG* count) override;
    HRESULT Item(LONG index, PowerPoint2003::Sequence** sequence) override;

    std::vector<CComPtr<CSequence>> items;
};

class CSequence : public CObject<PowerPoint2003::Sequence> {
public:
    explicit CSequence(StatePtr state) : CObject(std::move(state)) {}

    /// Appends an effect of `shape` (null: an effect without a shape).
    CComPtr<CEffect> AddEffect(CShape* shape, PowerPoint::MsoAnimEffect type = PowerPoint::msoAnimEffectAppear);

    HRESULT get_Count(LONG* count) override;
    HRESULT Item(LONG index, PowerPoint2003::Effect** effect) override;

    std::vector<CComPtr<CEffect>> items;
};

class CEffect : public CObject<PowerPoint2003::Effect> {
public:
    CEffect(StatePtr state, CShape* shape, PowerPoint::MsoAnimEffect type);

    CTiming& Timing() { return *timing_; }
    CEffectInformation& Information() { return *information_; }
    CEffectParameters& Parameters() { return *parameters_; }

    CComPtr<CShape> shape;
    PowerPoint::MsoAnimEffect effectType;
    /// One-based.
    LONG paragraph = 1;
    std::wstring displayName;

    HRESULT get_Shape(PowerPoint::Shape** value) override;
    HRESULT get_Timing(PowerPoint2003::Timing** timing) override;
    HRESULT get_EffectInformation(PowerPoint2003::EffectInformation** information) override;
    HRESULT get_EffectParameters(PowerPoint2003::EffectParameters** parameters) override;
    HRESULT get_EffectType(PowerPoint::MsoAnimEffect* type) override;
    HRESULT get_Paragraph(LONG* value) override;
    HRESULT get_DisplayName(BSTR* name) override;

private:
    CComPtr<CTiming> timing_;
    CComPtr<CEffectInformation> information_;
    CComPtr<CEffectParameters> parameters_;
};

class CTiming : public CObject<PowerPoint2003::Timing> {
public:
    explicit CTiming(StatePtr state) : CObject(std::move(state)) {}

    float duration = 0.5f;
    PowerPoint::MsoAnimTriggerType triggerType = PowerPoint::msoAnimTriggerOnPageClick;
    float triggerDelayTime = 0;
    LONG repeatCount = 1;
    PowerPoint::MsoTriState autoReverse = PowerPoint::msoFalse;

    HRESULT get_Duration(float* seconds) override;
    HRESULT get_TriggerType(PowerPoint::MsoAnimTriggerType* type) override;
    HRESULT get_TriggerDelayTime(float* seconds) override;
    HRESULT get_RepeatCount(LONG* count) override;
    HRESULT get_AutoReverse(PowerPoint::MsoTriState* value) override;
};

class CEffectInformation : public CObject<PowerPoint2003::EffectInformation> {
public:
    explicit CEffectInformation(StatePtr state) : CObject(std::move(state)) {}

    PowerPoint::MsoAnimTextUnitEffect textUnitEffect = PowerPoint::msoAnimTextUnitEffectByParagraph;

    HRESULT get_TextUnitEffect(PowerPoint::MsoAnimTextUnitEffect* effect) override;
};

class CEffectParameters : public CObject<PowerPoint2003::EffectParameters> {
public:
    explicit CEffectParameters(StatePtr state) : CObject(std::move(state)) {}

    PowerPoint::MsoAnimDirection direction = PowerPoint::msoAnimDirectionNone;

    HRESULT get_Direction(PowerPoint::MsoAnimDirection* value) override;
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

/// Puts "PowerPoint.Application" and its class object into the class table
/// (COM must run on the calling thread). Creating it gives the running
/// application, or a new one when none runs, as PowerPoint does. Returns the
/// cookie for RevokeApplicationClass.
DWORD RegisterApplicationClass();
/// Removes the class object; the ProgID stays, as an installed PowerPoint's would.
void RevokeApplicationClass(DWORD cookie);

/// Presentations.Open of `fullName` (a Windows path) makes a presentation of
/// that name and lets `build` fill it. Safe between threads.
void RegisterPresentationFile(const std::wstring& fullName, std::function<void(CPresentation&)> build);
void UnregisterPresentationFile(const std::wstring& fullName);

} // namespace ppt
