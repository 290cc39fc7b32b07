/*
 * Turns a .pptx package into a presentation object and keeps the values a later save compares
 * with. OpenPackage runs the work inside Guarded, which turns failures into an HRESULT. Load
 * follows the package's relationships to the main part and from there reads the slide size, the
 * masters, the slides with their layouts, and the tags. Parts, relationship lists, masters and
 * layouts are cached by part name, so slides that name the same layout share one object. The order
 * matters: layouts take their size from the slide size, and effects find their targets through the
 * ids gathered with the shapes.
 */
#include "pptx_package.h"
#include "slide_pages.h"

#include <win32/path.h>

#include <xercesc/util/OutOfMemoryException.hpp>

namespace ppt {

using namespace pptx;

namespace {

// An inch has 914400 EMU and 72 points, so a width of 9144000 EMU is 720 points.
constexpr float kEmuPerPoint = 12700;

// Not the opposite of IsFalse: a missing attribute, read as empty text, satisfies neither. Callers
// pick the one that differs from the attribute's default, so that absence changes nothing.
bool IsTrue(const std::wstring& value)
{
    return value == L"1" || value == L"true";
}

bool IsFalse(const std::wstring& value)
{
    return value == L"0" || value == L"false";
}

// PowerPoint's text of a body: paragraphs end at '\r', line breaks are '\v'.
std::wstring ReadText(const DOMElement* body)
{
    std::wstring text;
    // The separator goes before each paragraph but the first, so "a" and "b" give "a\rb" with none
    // at the end, and an empty paragraph still counts.
    bool first = true;
    for (const DOMElement* paragraph : Children(body, ns::kA, L"p")) {
        if (!first)
            text += L'\r';
        first = false;
        for (const DOMElement* run : Children(paragraph)) {
            // A field, such as a slide number, contributes the text stored in the file. Children
            // other than runs, fields and breaks, such as paragraph properties, add nothing.
            if (Is(run, ns::kA, L"r") || Is(run, ns::kA, L"fld")) {
                if (const DOMElement* t = Child(run, ns::kA, L"t"))
                    text += TextContent(t);
            } else if (Is(run, ns::kA, L"br")) {
                text += L'\v';
            }
        }
    }
    return text;
}

PowerPoint::PpPlaceholderType PlaceholderType(const DOMElement* placeholder)
{
    using namespace PowerPoint;
    const std::wstring type = Attribute(placeholder, L"type");
    const bool vertical = Attribute(placeholder, L"orient") == L"vert";
    // A placeholder without a type is an object placeholder, as the file format defines it. The
    // orientation matters just for objects, titles and bodies; the kinds in the table ignore it.
    if (type.empty() || type == L"obj")
        return vertical ? ppPlaceholderVerticalObject : ppPlaceholderObject;
    if (type == L"title")
        return vertical ? ppPlaceholderVerticalTitle : ppPlaceholderTitle;
    if (type == L"body")
        return vertical ? ppPlaceholderVerticalBody : ppPlaceholderBody;
    static const std::pair<const wchar_t*, PpPlaceholderType> kinds[] = {
        {L"ctrTitle", ppPlaceholderCenterTitle},
        {L"subTitle", ppPlaceholderSubtitle},
        {L"chart", ppPlaceholderChart},
        {L"clipArt", ppPlaceholderBitmap},
        {L"dgm", ppPlaceholderOrgChart},
        {L"media", ppPlaceholderMediaClip},
        {L"tbl", ppPlaceholderTable},
        {L"sldNum", ppPlaceholderSlideNumber},
        {L"hdr", ppPlaceholderHeader},
        {L"ftr", ppPlaceholderFooter},
        {L"dt", ppPlaceholderDate},
        {L"pic", ppPlaceholderPicture},
    };
    for (const auto& kind : kinds)
        if (type == kind.first)
            return kind.second;
    // The notes page's slide image (sldImg) has no kind of its own here.
    return ppPlaceholderObject;
}

// A graphic frame says what it holds by the uri of its data. Whatever is not a table, chart or
// diagram, an empty uri included, counts as an embedded OLE object.
PowerPoint::MsoShapeType FrameType(const DOMElement* frame)
{
    const DOMElement* data = Child(Child(frame, ns::kA, L"graphic"), ns::kA, L"graphicData");
    const std::wstring uri = Attribute(data, L"uri");
    if (uri == L"http://schemas.openxmlformats.org/drawingml/2006/table")
        return PowerPoint::msoTable;
    if (uri == L"http://schemas.openxmlformats.org/drawingml/2006/chart")
        return PowerPoint::msoChart;
    if (uri == L"http://schemas.openxmlformats.org/drawingml/2006/diagram")
        return PowerPoint::msoSmartArt;
    return PowerPoint::msoEmbeddedOLEObject;
}

PowerPoint::PpEntryEffect EntryEffectOf(const DOMElement* transition)
{
    using namespace PowerPoint;
    // The first child that is neither the sound nor the extension list is the effect and decides
    // the result. With no such child there is a transition element but no effect.
    for (const DOMElement* effect : Children(transition)) {
        if (Is(effect, ns::kP, L"sndAc") || Is(effect, ns::kP, L"extLst"))
            continue;
        // The name is compared without its namespace, so an effect from an extension namespace is
        // recognised in the same way.
        const std::wstring name = msxml::FromXml(effect->getLocalName());
        const bool throughBlack = IsTrue(Attribute(effect, L"thruBlk"));
        if (name == L"cut")
            return throughBlack ? ppEffectCutThroughBlack : ppEffectCut;
        if (name == L"fade")
            return throughBlack ? ppEffectFade : ppEffectFadeSmoothly;
        if (name == L"random")
            return ppEffectRandom;
        if (name == L"dissolve")
            return ppEffectDissolve;
        // Another effect: not one this stand-in names, but a transition all the same.
        return ppEffectMixed;
    }
    return ppEffectNone;
}

void ReadTransition(const DOMElement* transition, CSlideShowTransition& into)
{
    // Without the element the transition keeps the values it was created with.
    if (!transition)
        return;
    const std::wstring speed = Attribute(transition, L"spd");
    // A missing or unknown speed means fast, which is also the file format's default.
    into.speed = speed == L"slow"  ? PowerPoint::ppTransitionSpeedSlow
                 : speed == L"med" ? PowerPoint::ppTransitionSpeedMedium
                                   : PowerPoint::ppTransitionSpeedFast;
    // The exact duration is an extension attribute in milliseconds: 1500 gives 1.5 seconds. Zero
    // is a valid duration, so -1 marks the missing one, and the speed, which must be set by now,
    // then supplies a nominal time.
    const long long duration = Number(Attribute(transition, ns::kP14, L"dur"), -1);
    if (duration >= 0)
        into.duration = static_cast<float>(duration) / 1000;
    else
        into.duration = into.speed == PowerPoint::ppTransitionSpeedSlow     ? 1.0f
                        : into.speed == PowerPoint::ppTransitionSpeedMedium ? 0.75f
                                                                            : 0.5f;
    // The presence of the time is what turns automatic advance on: 5000 means after 5 seconds, and
    // 0 means at once. Without it both fields stay as they were.
    const long long advance = Number(Attribute(transition, L"advTm"), -1);
    if (advance >= 0) {
        into.advanceOnTime = PowerPoint::msoTrue;
        into.advanceTime = static_cast<float>(advance) / 1000;
    }
    into.entryEffect = EntryEffectOf(transition);
}

} // namespace

STransition STransition::Of(const CSlideShowTransition& transition)
{
    // A time without automatic advance is not stored: changing it alone changes no part.
    const float advanceTime = transition.advanceOnTime == PowerPoint::msoTrue ? transition.advanceTime : 0;
    // The values are matched to the members by position, so this order must follow the declaration
    // of STransition.
    return STransition{transition.advanceOnTime, advanceTime,      transition.entryEffect,
                       transition.hidden,        transition.speed, transition.duration};
}

// The floats are compared exactly: the record is a copy of the slide's own values, so an untouched
// time is equal and a changed one, however slightly, is not.
bool STransition::operator==(const STransition& other) const
{
    return advanceOnTime == other.advanceOnTime && advanceTime == other.advanceTime &&
           entryEffect == other.entryEffect && hidden == other.hidden && speed == other.speed &&
           duration == other.duration;
}

// A part may be parsed or new, a pending copy, or just a name in the package file. Asking does not
// read or create anything.
bool CPackage::Exists(const std::string& part) const
{
    return parts_.count(part) > 0 || copies_.count(part) > 0 || entries_.count(part) > 0;
}

// Each part is parsed once, so callers share one document and see each other's edits. The
// reference stays good while other parts are added, because the map holds the document by pointer.
DOMDocument& CPackage::Part(const std::string& part)
{
    auto found = parts_.find(part);
    if (found != parts_.end())
        return *found->second;
    DocumentPtr document = ParsePart(Zip().Read(part), part, parser_);
    // Taken before the move below, after which the local pointer must not be used.
    DOMDocument& parsed = *document;
    parts_[part] = std::move(document);
    return parsed;
}

CZipReader& CPackage::Zip()
{
    // Opened on first use and again after Load has closed it, from the same path.
    if (!zip_)
        zip_ = std::make_unique<CZipReader>(path_);
    return *zip_;
}

// Not a pure read: a source without relationships gets a new, empty part that is marked as
// changed. Code that only looks should ask Exists first, as Relationships does.
DOMDocument& CPackage::RelationshipsPart(const std::string& source)
{
    const std::string name = RelationshipsOf(source);
    if (Exists(name))
        return Part(name);
    parts_[name] = NewDocument(ns::kRelationships, L"Relationships");
    Changed(name);
    return *parts_[name];
}

const std::vector<CPackage::SRelationship>& CPackage::Relationships(const std::string& source)
{
    // A presentation looks up one relationship per slide: converting the whole
    // list each time made reading grow with the square of the slides.
    const auto known = relationships_.find(source);
    if (known != relationships_.end())
        return known->second;
    // A source without a relationships part gets an empty list, which is cached like the others.
    std::vector<SRelationship> relationships;
    if (Exists(RelationshipsOf(source))) {
        const DOMElement* root = RelationshipsPart(source).getDocumentElement();
        for (const DOMElement* relationship : Children(root, ns::kRelationships, L"Relationship"))
            relationships.push_back(SRelationship{Attribute(relationship, L"Id"), Attribute(relationship, L"Type"),
                                                  Attribute(relationship, L"Target"),
                                                  Attribute(relationship, L"TargetMode") == L"External"});
    }
    // References into a std::map survive the insertion of other entries, so a caller may keep this
    // one while further sources are read.
    return relationships_.emplace(source, std::move(relationships)).first->second;
}

std::string CPackage::Target(const std::string& source, const std::wstring& id)
{
    // An external relationship is passed over even when its id matches, since its target is not a
    // part of the package. It ends in the same error as an id that is not there.
    for (const SRelationship& relationship : Relationships(source))
        if (relationship.id == id && !relationship.external)
            return ResolveTarget(source, relationship.target);
    Fail(L"the part " + PartLabel(source) + L" refers to the relationship \"" + id + L"\", which it does not have");
}

// Unlike Target, finding nothing is not an error here: ReadSlide fails when a slide has no layout
// but accepts one without notes.
std::string CPackage::TargetOfType(const std::string& source, const wchar_t* type)
{
    for (const SRelationship& relationship : Relationships(source))
        if (relationship.type == type && !relationship.external)
            return ResolveTarget(source, relationship.target);
    return std::string();
}

// Adds the direct children of a shape tree in document order. A group becomes a single shape: its
// members are not visited, so they get no shape, no link and no id.
void CPackage::ReadShapes(const DOMElement* tree, CShapes& shapes, std::vector<SShapeLink>& links, ShapeIds& ids)
{
    static const std::pair<const wchar_t*, const wchar_t*> kinds[] = {
        {L"sp", L"nvSpPr"},       {L"pic", L"nvPicPr"},
        {L"grpSp", L"nvGrpSpPr"}, {L"graphicFrame", L"nvGraphicFramePr"},
        {L"cxnSp", L"nvCxnSpPr"},
    };
    for (DOMElement* element : Children(tree)) {
        // Each kind of shape names its non-visual properties differently. An element outside the
        // table, such as the tree's own properties, leaves this null and is skipped.
        const wchar_t* properties = nullptr;
        for (const auto& kind : kinds)
            if (Is(element, ns::kP, kind.first))
                properties = kind.second;
        if (!properties)
            continue;
        const DOMElement* nonVisual = Child(element, ns::kP, properties);
        const DOMElement* drawing = Child(nonVisual, ns::kP, L"cNvPr");
        const DOMElement* application = Child(nonVisual, ns::kP, L"nvPr");
        const std::wstring name = Attribute(drawing, L"name");

        CComPtr<CShape> shape;
        if (Is(element, ns::kP, L"sp")) {
            const DOMElement* body = Child(element, ns::kP, L"txBody");
            // The same text goes to the shape and to the link, where it stays as the value to
            // compare with after the shape has been edited.
            const std::wstring text = body ? ReadText(body) : std::wstring();
            shape = shapes.AddShape(name, text);
            // Text boxes and freeforms are the two cases told apart here; other shapes keep the
            // type that AddShape gave them.
            if (IsTrue(Attribute(Child(nonVisual, ns::kP, L"cNvSpPr"), L"txBox")))
                shape->type = PowerPoint::msoTextBox;
            else if (Child(Child(element, ns::kP, L"spPr"), ns::kA, L"custGeom"))
                shape->type = PowerPoint::msoFreeform;
            // Recorded even without a text body, because text may be added later. The element
            // pointer belongs to the cached document, which must live as long as the link.
            links.push_back(SShapeLink{shape, element, text});
        } else {
            // Shapes without a text frame of their own.
            shape = shapes.AddPicture(name);
            // A picture that matches none of these cases keeps the type from AddPicture. Video and
            // audio are stored as pictures too and are recognised by the file named in their
            // properties.
            if (Is(element, ns::kP, L"grpSp"))
                shape->type = PowerPoint::msoGroup;
            else if (Is(element, ns::kP, L"graphicFrame"))
                shape->type = FrameType(element);
            else if (Is(element, ns::kP, L"cxnSp"))
                shape->type = PowerPoint::msoAutoShape;
            else if (Child(application, ns::kA, L"videoFile") || Child(application, ns::kA, L"audioFile"))
                shape->type = PowerPoint::msoMedia;
        }
        if (IsTrue(Attribute(drawing, L"hidden")))
            shape->visible = PowerPoint::msoFalse;
        if (const DOMElement* placeholder = Child(application, ns::kP, L"ph"))
            shape->MakePlaceholder(PlaceholderType(placeholder));
        // The map holds plain pointers, so it is useful just as long as the shapes live. If an id
        // occurs twice, the later shape takes the entry.
        ids[Attribute(drawing, L"id")] = shape;
    }
}

// The links and ids are local and vanish on return: the ids are needed for the effects' targets,
// and the links have no use because these pages are not written back. Pass null for timeLine to
// leave out the animations, as for the notes master.
void CPackage::ReadPage(const DOMElement* root, CShapes& shapes, CTimeLine* timeLine)
{
    std::vector<SShapeLink> links;
    ShapeIds ids;
    ReadShapes(Child(Child(root, ns::kP, L"cSld"), ns::kP, L"spTree"), shapes, links, ids);
    if (timeLine)
        ReadTimeLine(Child(root, ns::kP, L"timing"), ids, *timeLine);
}

void CPackage::ReadTags(const std::string& owner, const DOMElement* container, CTags& tags, STags& record)
{
    const DOMElement* reference = Child(Child(container, ns::kP, L"custDataLst"), ns::kP, L"tags");
    // Having no tags is normal: the record then keeps an empty part name, and neither the tags nor
    // the record changes.
    if (!reference)
        return;
    // The id is looked up among the owner's relationships, so owner must be the part that contains
    // container.
    record.part = Target(owner, Attribute(reference, ns::kR, L"id"));
    const DOMElement* list = Part(record.part).getDocumentElement();
    if (!Is(list, ns::kP, L"tagLst"))
        Fail(L"the part " + PartLabel(record.part) + L" holds no tag list");
    for (const DOMElement* tag : Children(list, ns::kP, L"tag"))
        tags.Set(Attribute(tag, L"name"), Attribute(tag, L"val"));
    // Taken from tags rather than from the XML, so that a later comparison sees the list in the
    // form CTags itself gives.
    record.items = tags.Items();
}

// Load calls this for each listed master and ReadSlide for each slide's master. The cache makes
// both get the same object, and a second request costs no reading.
CMaster& CPackage::MasterOf(CPresentation& presentation, const std::string& part)
{
    auto found = masters_.find(part);
    if (found != masters_.end())
        return *found->second;
    const DOMElement* root = Part(part).getDocumentElement();
    if (!Is(root, ns::kP, L"sldMaster"))
        Fail(L"the part " + PartLabel(part) + L" is not a slide master");
    CComPtr<CMaster> master = presentation.NewMaster();
    ReadPage(root, master->Shapes(), &master->TimeLine());
    // Stored after the page has been read, so a master that failed half way is not found in the
    // cache.
    masters_[part] = master;
    return *master;
}

CCustomLayout& CPackage::LayoutOf(CPresentation& presentation, const std::string& part)
{
    auto found = layouts_.find(part);
    if (found != layouts_.end())
        return *found->second;
    const DOMElement* root = Part(part).getDocumentElement();
    if (!Is(root, ns::kP, L"sldLayout"))
        Fail(L"the part " + PartLabel(part) + L" is not a slide layout");
    CComPtr<CCustomLayout> layout = presentation.NewLayout();
    const DOMElement* slideData = Child(root, ns::kP, L"cSld");
    layout->name = Attribute(slideData, L"name");
    // Load must have set the slide size before the first layout is read; a layout has no size of
    // its own in the file.
    layout->width = slideWidth_;
    layout->height = slideHeight_;
    // The attribute defaults to true, so an explicit false is what hides the master's shapes.
    if (IsFalse(Attribute(root, L"showMasterSp")))
        layout->displayMasterShapes = PowerPoint::msoFalse;
    ReadPage(root, layout->Shapes(), &layout->TimeLine());
    layouts_[part] = layout;
    return *layout;
}

void CPackage::ReadSlide(CPresentation& presentation, LONG id, const std::string& part)
{
    const DOMElement* root = Part(part).getDocumentElement();
    if (!Is(root, ns::kP, L"sld"))
        Fail(L"the part " + PartLabel(part) + L" is not a slide");
    // The layout and its master are found first because AddSlide takes both.
    const std::string layoutPart = TargetOfType(part, rel::kSlideLayout);
    if (layoutPart.empty())
        Fail(L"the slide " + PartLabel(part) + L" names no layout");
    CCustomLayout& layout = LayoutOf(presentation, layoutPart);
    // A slide does not name its master: the way leads from the slide to its layout and from there
    // to the master.
    const std::string masterPart = TargetOfType(layoutPart, rel::kSlideMaster);
    if (masterPart.empty())
        Fail(L"the layout " + PartLabel(layoutPart) + L" names no master");
    CMaster& master = MasterOf(presentation, masterPart);

    SSlideRecord record;
    record.part = part;
    record.slide = presentation.AddSlide(id, master, layout);
    CSlide& slide = *record.slide;
    if (IsFalse(Attribute(root, L"showMasterSp")))
        slide.displayMasterShapes = PowerPoint::msoFalse;
    // Hiding is an attribute of the slide in the file but a member of the transition here. It has
    // to be set before the record is taken below, or an untouched hidden slide would look changed.
    if (IsFalse(Attribute(root, L"show")))
        slide.Transition().hidden = PowerPoint::msoTrue;
    ReadTransition(Child(root, ns::kP, L"transition"), slide.Transition());
    // Taken after every transition value has been read, so it is the state to compare with later.
    record.transition = STransition::Of(slide.Transition());

    const DOMElement* slideData = Child(root, ns::kP, L"cSld");
    if (!slideData)
        Fail(L"the slide " + PartLabel(part) + L" has no content");
    ShapeIds ids;
    // This must come before ReadTimeLine, which finds the shapes of the slide's effects through
    // ids.
    ReadShapes(Child(slideData, ns::kP, L"spTree"), slide.Shapes(), record.shapes, ids);
    ReadTags(part, slideData, slide.Tags(), record.tags);
    ReadTimeLine(Child(root, ns::kP, L"timing"), ids, slide.TimeLine());

    record.notesPart = TargetOfType(part, rel::kNotesSlide);
    if (!record.notesPart.empty()) {
        const DOMElement* notes = Part(record.notesPart).getDocumentElement();
        if (!Is(notes, ns::kP, L"notes"))
            Fail(L"the part " + PartLabel(record.notesPart) + L" is not a notes page");
        CShapes& shapes = slide.NotesPage().Shapes();
        // Removes the shapes the notes page already has, so that those from the file do not come
        // on top of them. A slide without a notes part keeps them.
        shapes.items.clear();
        // Drawing ids are unique within one part at most, so the notes need a map apart from the
        // slide's.
        ShapeIds notesIds;
        ReadShapes(Child(Child(notes, ns::kP, L"cSld"), ns::kP, L"spTree"), shapes, record.notes, notesIds);
        Relationships(record.notesPart);
    }
    // Save may add relationships to these parts; their relationships are read now.
    Relationships(part);
    // Added last, when everything has been read. The records follow the order of the slide list.
    slides_.push_back(std::move(record));
}

void CPackage::Load(CPresentation& presentation)
{
    // The names are copied because Exists still needs them after the package file has been closed.
    entries_.insert(Zip().Names().begin(), Zip().Names().end());
    // The result is not used here: parsing now puts the content types into the cache, since a part
    // added later has to be listed there.
    Part("[Content_Types].xml");
    main_ = TargetOfType("", rel::kOfficeDocument);
    if (main_.empty())
        Fail(L"the package names no main part (\"/_rels/.rels\" has no office document)");
    const DOMElement* root = Part(main_).getDocumentElement();
    if (!Is(root, ns::kP, L"presentation"))
        Fail(L"the main part " + PartLabel(main_) + L" is not a presentation");
    // Reads the list into the cache while the file is open; the lookups of masters and slides
    // below then use it.
    Relationships(main_);

    if (const DOMElement* size = Child(root, ns::kP, L"sldSz")) {
        // The fallbacks are the 720 x 540 points of a 4:3 slide, the same values the members start
        // with when the element is missing altogether.
        slideWidth_ = static_cast<float>(Number(Attribute(size, L"cx"), 9144000)) / kEmuPerPoint;
        slideHeight_ = static_cast<float>(Number(Attribute(size, L"cy"), 6858000)) / kEmuPerPoint;
    }
    presentation.PageSetup().slideWidth = slideWidth_;
    presentation.PageSetup().slideHeight = slideHeight_;

    CComPtr<CMaster> firstMaster;
    // Masters are read in the listed order, even those no slide uses, and the first becomes the
    // presentation's own.
    for (const DOMElement* master : Children(Child(root, ns::kP, L"sldMasterIdLst"), ns::kP, L"sldMasterId")) {
        CMaster& read = MasterOf(presentation, Target(main_, Attribute(master, ns::kR, L"id")));
        if (!firstMaster)
            firstMaster = &read;
    }
    if (!firstMaster)
        Fail(L"the presentation has no slide master");
    // Starts as the notes master the presentation already has, which stays in use when the package
    // lists none.
    CComPtr<CMaster> notesMaster(&presentation.NotesMaster());
    if (const DOMElement* notes = Child(Child(root, ns::kP, L"notesMasterIdLst"), ns::kP, L"notesMasterId")) {
        notesMaster_ = Target(main_, Attribute(notes, ns::kR, L"id"));
        const DOMElement* notesRoot = Part(notesMaster_).getDocumentElement();
        if (!Is(notesRoot, ns::kP, L"notesMaster"))
            Fail(L"the part " + PartLabel(notesMaster_) + L" is not a notes master");
        notesMaster = presentation.NewMaster();
        // Null because no animations are read for a notes master.
        ReadPage(notesRoot, notesMaster->Shapes(), nullptr);
    }
    presentation.UseMasters(firstMaster, notesMaster);

    for (const DOMElement* slide : Children(Child(root, ns::kP, L"sldIdLst"), ns::kP, L"sldId")) {
        // The -1 makes a missing id fail the test below. The upper limit is the largest value that
        // fits a LONG, which the cast relies on.
        const long long id = Number(Attribute(slide, L"id"), -1);
        if (id < 0 || id > 0x7FFFFFFF)
            Fail(L"the presentation lists a slide without a valid id");
        ReadSlide(presentation, static_cast<LONG>(id), Target(main_, Attribute(slide, ns::kR, L"id")));
    }
    // The tags of the whole presentation hang directly on the root element, while those of a slide
    // hang on its slide data.
    ReadTags(main_, root, presentation.Tags(), tags_);
    // Closes the package file. The parsed parts stay in memory, and a later call to Zip opens the
    // file again.
    zip_.reset();
}

// Types not listed here pass through to the caller, so a new kind of failure in work needs its own
// handler. The out-of-memory exception of Xerces is caught separately because it does not derive
// from std::bad_alloc.
HRESULT Guarded(const std::wstring& what, CPresentation& presentation, const std::function<void()>& work)
{
    std::wstring error;
    HRESULT hr = S_OK;
    try {
        work();
    } catch (const SPackageError& failure) {
        error = failure.message;
        hr = failure.code;
    } catch (const std::bad_alloc&) {
        error = L"out of memory";
        hr = E_OUTOFMEMORY;
    } catch (const xercesc::OutOfMemoryException&) {
        error = L"out of memory";
        hr = E_OUTOFMEMORY;
    } catch (const xercesc::DOMException& failure) {
        error = msxml::FromXml(failure.getMessage());
        hr = E_FAIL;
    }
    // A failure reads like: cannot open "Z:\a.pptx": out of memory. The last error is also set on
    // success, to an empty text, so that an old message does not linger.
    presentation.SetLastError(FAILED(hr) ? what + L": " + error : std::wstring());
    return hr;
}

HRESULT OpenPackage(const std::wstring& fullName, CPresentation& presentation)
{
    return Guarded(L"cannot open \"" + fullName + L"\"", presentation, [&] {
        std::string path;
        if (!win32::ToLinuxPath(fullName, path))
            Fail(L"it is not a path on drive Z:");
        // Held locally until Load has succeeded. If Load throws, the package goes away here and
        // the presentation is left without one, though it may already hold slides.
        auto package = std::make_shared<CPackage>(path);
        package->Load(presentation);
        presentation.AttachPackage(std::move(package));
        // Gathered after Load, which creates the slides, and in slide order, so that a position in
        // the list is the position of the slide.
        std::vector<LONG> slideIds;
        for (const auto& slide : presentation.Slides().items)
            slideIds.push_back(slide->SlideID());
        presentation.AttachPages(CSlidePages::Start(path, std::move(slideIds)));
    });
}

} // namespace ppt
