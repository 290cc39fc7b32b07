/*
 * Writes an edited presentation back into its package by changing only what differs from the state
 * last read or saved. Save first refuses changes it cannot store, then puts the slides in order
 * and goes through tags, transitions, shape texts and notes, each step comparing the live object
 * with its record, editing the part's DOM tree and then updating the record. Every edit marks its
 * part through Changed, and Save serializes just the marked parts once all edits are done. New
 * parts also need a content type entry and a relationship, which AddPart and AddRelationship
 * supply. The helpers in the unnamed namespace build elements and put them where the schema's
 * order wants them.
 */
#include "pptx_package.h"

#include <algorithm>
#include <cmath>

namespace ppt {

using namespace pptx;

namespace {

constexpr const wchar_t* kTagsType = L"application/vnd.openxmlformats-officedocument.presentationml.tags+xml";
constexpr const wchar_t* kNotesType = L"application/vnd.openxmlformats-officedocument.presentationml.notesSlide+xml";
constexpr const wchar_t* kNotesMasterType =
    L"application/vnd.openxmlformats-officedocument.presentationml.notesMaster+xml";
constexpr const wchar_t* kThemeType = L"application/vnd.openxmlformats-officedocument.theme+xml";
// Unlike the types above, this one is registered for the file extension "rels" and not for a
// single part.
constexpr const wchar_t* kRelationshipsType = L"application/vnd.openxmlformats-package.relationships+xml";

// Rounds to the nearest millisecond, because many float values lie just below the decimal they
// stand for: 0.7f is about 0.69999999, which gives 699.99999 and so 700, where cutting off would
// give 699.
std::wstring Milliseconds(float seconds)
{
    return std::to_wstring(std::llround(static_cast<double>(seconds) * 1000));
}

// Any value other than slow and medium comes out as "fast", which is also what the schema assumes
// when the attribute is absent.
const wchar_t* SpeedText(PowerPoint::PpTransitionSpeed speed)
{
    switch (speed) {
    case PowerPoint::ppTransitionSpeedSlow:
        return L"slow";
    case PowerPoint::ppTransitionSpeedMedium:
        return L"med";
    default:
        return L"fast";
    }
}

// The type attribute says nothing about direction, so vertical titles and bodies share the text of
// the horizontal ones. Types without a case of their own become "obj".
const wchar_t* PlaceholderText(PowerPoint::PpPlaceholderType type)
{
    using namespace PowerPoint;
    switch (type) {
    case ppPlaceholderTitle:
    case ppPlaceholderVerticalTitle:
        return L"title";
    case ppPlaceholderBody:
    case ppPlaceholderVerticalBody:
        return L"body";
    case ppPlaceholderCenterTitle:
        return L"ctrTitle";
    case ppPlaceholderSubtitle:
        return L"subTitle";
    case ppPlaceholderSlideNumber:
        return L"sldNum";
    case ppPlaceholderHeader:
        return L"hdr";
    case ppPlaceholderFooter:
        return L"ftr";
    case ppPlaceholderDate:
        return L"dt";
    case ppPlaceholderPicture:
        return L"pic";
    case ppPlaceholderTable:
        return L"tbl";
    case ppPlaceholderChart:
        return L"chart";
    default:
        return L"obj";
    }
}

// Creates the child in the parent's own document, since a DOM node cannot be inserted into a tree
// of another document. The child goes last, so callers must append in schema order.
DOMElement* Append(DOMElement* parent, const wchar_t* uri, const wchar_t* qualifiedName)
{
    DOMElement* child = NewElement(parent->getOwnerDocument(), uri, qualifiedName);
    parent->appendChild(child);
    return child;
}

bool IsOneOf(const DOMElement* element, std::initializer_list<const wchar_t*> names)
{
    for (const wchar_t* name : names)
        if (Is(element, ns::kP, name))
            return true;
    // A compatibility block stands where the elements of its branches stand.
    if (!Is(element, ns::kMc, L"AlternateContent"))
        return false;
    // The outer loop goes over the branches and the inner one over their content; the recursion
    // also finds a name inside a nested block. Text between the branches has no children and so
    // drops out by itself.
    for (xercesc::DOMNode* branch = element->getFirstChild(); branch; branch = branch->getNextSibling())
        for (xercesc::DOMNode* node = branch->getFirstChild(); node; node = node->getNextSibling())
            if (node->getNodeType() == xercesc::DOMNode::ELEMENT_NODE && IsOneOf(static_cast<DOMElement*>(node), names))
                return true;
    return false;
}

// Puts `child` before the first direct child of `parent` named in `followers`
// (the elements the schema orders after it), or last.
void InsertBefore(DOMElement* parent, DOMElement* child, std::initializer_list<const wchar_t*> followers)
{
    // Only the first match matters: with the followers "timing" and "extLst", a new transition
    // lands before "timing" if there is one, else before "extLst", else at the end. Followers
    // missing from the list would let the child land behind them and break the schema's order.
    for (xercesc::DOMNode* node = parent->getFirstChild(); node; node = node->getNextSibling()) {
        if (node->getNodeType() == xercesc::DOMNode::ELEMENT_NODE &&
            IsOneOf(static_cast<DOMElement*>(node), followers)) {
            parent->insertBefore(child, node);
            return;
        }
    }
    parent->appendChild(child);
}

// Returns a snapshot and not a live list, so callers can remove or move the elements while they
// loop over the result. Deeper descendants are left out.
std::vector<DOMElement*> DirectChildren(const DOMElement* parent, const wchar_t* uri, const wchar_t* local)
{
    std::vector<DOMElement*> children;
    for (xercesc::DOMNode* node = parent->getFirstChild(); node; node = node->getNextSibling())
        if (node->getNodeType() == xercesc::DOMNode::ELEMENT_NODE && Is(static_cast<DOMElement*>(node), uri, local))
            children.push_back(static_cast<DOMElement*>(node));
    return children;
}

// The copy is deep and has no parent until the caller inserts it; null gives null.
DOMElement* Clone(const DOMElement* element)
{
    return element ? static_cast<DOMElement*>(element->cloneNode(true)) : nullptr;
}

// The paragraphs of a text as PowerPoint takes it: '\r', "\r\n" and '\n' end
// a paragraph.
std::vector<std::wstring> Paragraphs(const std::wstring& text)
{
    // Starts with one paragraph, so empty text still yields one empty paragraph. Each line end
    // opens another: "a\r\nb\n" gives "a", "b" and "", with "\r\n" counted once because the '\n'
    // is skipped.
    std::vector<std::wstring> paragraphs(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' || text[i] == L'\n') {
            if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
                ++i;
            paragraphs.emplace_back();
            continue;
        }
        paragraphs.back() += text[i];
    }
    return paragraphs;
}

// Replaces the paragraphs of a shape's text body, keeping the body's
// properties and the look of its first paragraph and run.
void WriteText(DOMElement* shape, const std::wstring& text)
{
    // The body is found or made first, then its paragraphs are swapped. A new body needs its
    // properties and list style ahead of the paragraphs, which are always appended at the end.
    DOMDocument* document = shape->getOwnerDocument();
    std::vector<DOMElement*> bodies = DirectChildren(shape, ns::kP, L"txBody");
    DOMElement* body = bodies.empty() ? nullptr : bodies.front();
    if (!body) {
        body = NewElement(document, ns::kP, L"p:txBody");
        InsertBefore(shape, body, {L"extLst"});
        Append(body, ns::kA, L"a:bodyPr");
        Append(body, ns::kA, L"a:lstStyle");
    }
    // The old paragraphs leave the body but live on as the look of the new ones.
    std::vector<DOMElement*> old = DirectChildren(body, ns::kA, L"p");
    for (DOMElement* paragraph : old)
        body->removeChild(paragraph);
    // Paragraph properties come from the first old paragraph alone; if it has none, the new
    // paragraphs get none, even where a later old one had some.
    const DOMElement* paragraphLook = old.empty() ? nullptr : Child(old.front(), ns::kA, L"pPr");
    // Takes the first run properties found in any old paragraph, so an empty first paragraph or a
    // run without properties does not lose the look. Everything written below gets this one look,
    // and mixed formatting within the old text is not kept.
    const DOMElement* runLook = nullptr;
    for (const DOMElement* paragraph : old)
        for (const DOMElement* run : Children(paragraph, ns::kA, L"r"))
            if (!runLook)
                runLook = Child(run, ns::kA, L"rPr");

    for (const std::wstring& line : Paragraphs(text)) {
        DOMElement* paragraph = Append(body, ns::kA, L"a:p");
        if (paragraphLook)
            paragraph->appendChild(Clone(paragraphLook));
        // A vertical tab is a line break inside a paragraph. For "ab\vc" the first pass ends at 2,
        // writes the run "ab" and a break, and goes on at 3; the second ends at 4, the size,
        // writes "c" and stops. Adjacent or trailing tabs give breaks without empty runs between
        // them, and an empty line gives a paragraph without runs.
        std::size_t at = 0;
        while (true) {
            // Without a further tab, find returns npos, which min turns into the line's size.
            const std::size_t end = std::min(line.find(L'\v', at), line.size());
            if (end > at) {
                DOMElement* run = Append(paragraph, ns::kA, L"a:r");
                if (runLook)
                    run->appendChild(Clone(runLook));
                SetTextContent(Append(run, ns::kA, L"a:t"), line.substr(at, end - at));
            }
            if (end == line.size())
                break;
            DOMElement* lineBreak = Append(paragraph, ns::kA, L"a:br");
            if (runLook)
                lineBreak->appendChild(Clone(runLook));
            at = end + 1;
        }
    }
    // Released only now, because the two looks point into these paragraphs and are cloned up to
    // the last new one. They must be detached before this, since release refuses a node that still
    // has a parent.
    for (DOMElement* paragraph : old)
        paragraph->release();
}

// The shape tree of a new page, with the group properties every tree starts with.
DOMElement* NewTree(DOMElement* root)
{
    // The tree itself takes drawing id 1, so the first shape that NewShape adds to it gets 2.
    DOMElement* tree = Append(Append(root, ns::kP, L"p:cSld"), ns::kP, L"p:spTree");
    DOMElement* group = Append(tree, ns::kP, L"p:nvGrpSpPr");
    DOMElement* drawing = Append(group, ns::kP, L"p:cNvPr");
    SetAttribute(drawing, L"id", L"1");
    SetAttribute(drawing, L"name", L"");
    Append(group, ns::kP, L"p:cNvGrpSpPr");
    Append(group, ns::kP, L"p:nvPr");
    Append(tree, ns::kP, L"p:grpSpPr");
    return tree;
}

// A new shape, a placeholder of `type` unless that is null, at the end of a page's tree.
DOMElement* NewShape(DOMElement* tree, const std::wstring& name, const PowerPoint::PpPlaceholderType* type)
{
    // Drawing ids are 32-bit unsigned; a larger one in the file neither
    // overflows the count nor gives an id out of that range.
    constexpr long long kLargestId = 0xFFFFFFFF;
    // Ends up one above the largest drawing id below the tree, including those of nested groups:
    // 1, 4 and 9 give 10. Gaps are not filled, and a negative or unreadable id counts as 0.
    long long id = 1;
    const xercesc::DOMNodeList* drawings =
        tree->getElementsByTagNameNS(msxml::ToXml(ns::kP).c_str(), msxml::ToXml(L"cNvPr").c_str());
    const XMLSize_t count = drawings->getLength(); // walks the whole tree
    for (XMLSize_t i = 0; i < count; ++i) {
        const long long known = Number(Attribute(static_cast<DOMElement*>(drawings->item(i)), L"id"), 0);
        id = std::max(id, std::clamp(known, 0LL, kLargestId - 1) + 1);
    }

    DOMElement* element = Append(tree, ns::kP, L"p:sp");
    DOMElement* nonVisual = Append(element, ns::kP, L"p:nvSpPr");
    DOMElement* drawing = Append(nonVisual, ns::kP, L"p:cNvPr");
    SetAttribute(drawing, L"id", std::to_wstring(id));
    SetAttribute(drawing, L"name", name);
    DOMElement* shapeProperties = Append(nonVisual, ns::kP, L"p:cNvSpPr");
    DOMElement* application = Append(nonVisual, ns::kP, L"p:nvPr");
    if (type) {
        SetAttribute(Append(shapeProperties, ns::kA, L"a:spLocks"), L"noGrp", L"1");
        DOMElement* placeholder = Append(application, ns::kP, L"p:ph");
        SetAttribute(placeholder, L"type", PlaceholderText(*type));
        // The body placeholder of the notes master made in AddNotesMaster and those of new notes
        // pages both pass through here and so carry the same index.
        if (*type == PowerPoint::ppPlaceholderBody)
            SetAttribute(placeholder, L"idx", L"1");
    }
    Append(element, ns::kP, L"p:spPr");
    return element;
}

} // namespace

// Adds a relationship from one part to another and returns its id, which the caller stores as r:id
// where the markup refers to the target. The target is given as a part name and written relative
// to the source.
std::wstring CPackage::AddRelationship(const std::string& source, const wchar_t* type, const std::string& target)
{
    DOMDocument& document = RelationshipsPart(source);
    DOMElement* root = document.getDocumentElement();
    std::set<std::wstring> ids;
    for (const DOMElement* relationship : Children(root, ns::kRelationships, L"Relationship"))
        ids.insert(Attribute(relationship, L"Id"));
    // Takes the lowest free number: with rId1 and rId3 present, the first pass yields the taken
    // rId1 and the second rId2. The test for an empty id makes the loop run at least once.
    std::wstring id;
    for (int n = 1; id.empty() || ids.count(id); ++n)
        id = L"rId" + std::to_wstring(n);
    DOMElement* relationship = Append(root, ns::kRelationships, L"Relationship");
    SetAttribute(relationship, L"Id", id);
    SetAttribute(relationship, L"Type", type);
    SetAttribute(relationship, L"Target", RelativeTarget(source, target));
    KeepOrder(relationship, {L"Id", L"Type", L"Target"});
    Changed(RelationshipsOf(source));
    // What is held for this source was gathered without the new relationship, so it is dropped.
    relationships_.erase(source);

    // A relationships part made just now needs its content type to be known.
    DOMElement* types = Part("[Content_Types].xml").getDocumentElement();
    for (const DOMElement* known : Children(types, ns::kContentTypes, L"Default"))
        if (Attribute(known, L"Extension") == L"rels")
            return id;
    DOMElement* rels = NewElement(types->getOwnerDocument(), ns::kContentTypes, L"Default");
    SetAttribute(rels, L"Extension", L"rels");
    SetAttribute(rels, L"ContentType", kRelationshipsType);
    types->insertBefore(rels, types->getFirstChild());
    Changed("[Content_Types].xml");
    return id;
}

// Notes the attribute names in the order given; Save hands the collected order to WritePart. Call
// it with the names in the order they should appear.
void CPackage::KeepOrder(const DOMElement* element, std::initializer_list<const wchar_t*> names)
{
    for (const wchar_t* name : names)
        order_.Record(element, msxml::ToXml(name).c_str());
}

// Counts up from 1 to the first name not in the package, so "ppt/tags/tag" gives
// "ppt/tags/tag1.xml" in a package without tags. Nothing is reserved here: the caller has to
// register the part itself.
std::string CPackage::NewPartName(const std::string& stem)
{
    for (int n = 1;; ++n) {
        const std::string name = stem + std::to_string(n) + ".xml";
        if (!Exists(name))
            return name;
    }
}

// The package takes ownership of the document. Moving the pointer does not move the tree, so
// elements the caller already holds stay valid.
void CPackage::AddPart(const std::string& part, DocumentPtr document, const wchar_t* contentType)
{
    parts_[part] = std::move(document);
    AddContentType(part, contentType);
}

// Registers a part that already has its content, whether a parsed document in parts_ or plain
// bytes in copies_, and marks it for writing. Part names are kept without a leading slash, while
// the content types list requires one: "ppt/tags/tag1.xml" is entered as "/ppt/tags/tag1.xml".
void CPackage::AddContentType(const std::string& part, const wchar_t* contentType)
{
    Changed(part);
    DOMElement* types = Part("[Content_Types].xml").getDocumentElement();
    DOMElement* entry = Append(types, ns::kContentTypes, L"Override");
    SetAttribute(entry, L"PartName", L"/" + Wide(part));
    SetAttribute(entry, L"ContentType", contentType);
    KeepOrder(entry, {L"PartName", L"ContentType"});
    Changed("[Content_Types].xml");
}

// Tags live in a part of their own, which the owner refers to from the custDataLst of `container`.
// The part and its reference are made on the first change; later changes rewrite the part alone
// and leave the owner as it is.
void CPackage::SaveTags(const std::string& owner, DOMElement* container,
                        std::initializer_list<const wchar_t*> followers, const CTags& tags, STags& record)
{
    if (tags.Items() == record.items)
        return;
    if (record.part.empty()) {
        record.part = NewPartName("ppt/tags/tag");
        AddPart(record.part, NewDocument(ns::kP, L"p:tagLst"), kTagsType);
        const std::wstring id = AddRelationship(owner, rel::kTags, record.part);
        std::vector<DOMElement*> lists = DirectChildren(container, ns::kP, L"custDataLst");
        DOMElement* list = lists.empty() ? nullptr : lists.front();
        if (!list) {
            list = NewElement(container->getOwnerDocument(), ns::kP, L"p:custDataLst");
            InsertBefore(container, list, followers);
        }
        DOMElement* reference = Append(list, ns::kP, L"p:tags");
        reference->setAttributeNS(msxml::ToXml(ns::kR).c_str(), msxml::ToXml(L"r:id").c_str(),
                                  msxml::ToXml(id).c_str());
        Changed(owner);
    }
    DOMElement* root = Part(record.part).getDocumentElement();
    // The tag list is rebuilt from nothing rather than merged, so deleted tags vanish. If no tags
    // are left, the part stays with an empty list and its reference remains valid.
    while (xercesc::DOMNode* child = root->getFirstChild())
        root->removeChild(child)->release();
    for (const auto& item : tags.Items()) {
        DOMElement* tag = Append(root, ns::kP, L"p:tag");
        SetAttribute(tag, L"name", item.first);
        SetAttribute(tag, L"val", item.second);
        KeepOrder(tag, {L"name", L"val"});
    }
    Changed(record.part);
    record.items = tags.Items();
}

// Stores visibility, speed, automatic advance and duration. The effect itself is not written here,
// which is why Save refuses a changed one before it calls this.
void CPackage::SaveTransition(SSlideRecord& record)
{
    const STransition now = STransition::Of(record.slide->Transition());
    STransition& was = record.transition;
    if (now == was)
        return;
    DOMElement* slide = Part(record.part).getDocumentElement();
    // Slides are shown by default, so a visible slide needs no attribute and only a hidden one is
    // marked.
    if (now.hidden != was.hidden) {
        if (now.hidden == PowerPoint::msoTrue)
            SetAttribute(slide, L"show", L"0");
        else
            RemoveAttribute(slide, L"show");
    }

    // Every form of the transition: the plain one, or each branch of its
    // markup-compatibility block, keeps the same timing.
    std::vector<DOMElement*> transitions = DirectChildren(slide, ns::kP, L"transition");
    // The subset of transitions that may carry the p14 duration: those inside a Choice. Plain and
    // Fallback ones get speed and advance only, because older readers take those and do not know
    // the attribute.
    std::vector<DOMElement*> withDuration;
    for (DOMElement* alternate : DirectChildren(slide, ns::kMc, L"AlternateContent")) {
        for (xercesc::DOMNode* node = alternate->getFirstChild(); node; node = node->getNextSibling()) {
            if (node->getNodeType() != xercesc::DOMNode::ELEMENT_NODE)
                continue;
            for (DOMElement* transition : DirectChildren(static_cast<DOMElement*>(node), ns::kP, L"transition")) {
                transitions.push_back(transition);
                if (Is(static_cast<DOMElement*>(node), ns::kMc, L"Choice"))
                    withDuration.push_back(transition);
            }
        }
    }
    const bool timingChanged =
        now.advanceOnTime != was.advanceOnTime || now.advanceTime != was.advanceTime || now.speed != was.speed;
    const bool durationChanged = now.duration != was.duration;
    // A transition element is created only if it would say something. Changing the advance time
    // while automatic advance is off and the speed is fast adds nothing to the slide, whereas a
    // changed duration always needs an element to sit on.
    const bool needed = now.advanceOnTime == PowerPoint::msoTrue || now.speed != PowerPoint::ppTransitionSpeedFast;
    if (transitions.empty() && ((timingChanged && needed) || durationChanged)) {
        DOMElement* transition = NewElement(slide->getOwnerDocument(), ns::kP, L"p:transition");
        InsertBefore(slide, transition, {L"timing", L"extLst"});
        transitions.push_back(transition);
    }
    // Speed and advance are set before the duration is handled, so that the clone made below
    // already has them.
    for (DOMElement* transition : transitions) {
        if (now.speed != PowerPoint::ppTransitionSpeedFast || HasAttribute(transition, L"spd"))
            SetAttribute(transition, L"spd", SpeedText(now.speed));
        // A time without automatic advance is no advance: it is not stored.
        if (now.advanceOnTime == PowerPoint::msoTrue)
            SetAttribute(transition, L"advTm", Milliseconds(now.advanceTime));
        else
            RemoveAttribute(transition, L"advTm");
    }
    if (durationChanged) {
        if (withDuration.empty() && !transitions.empty()) {
            // The duration exists from PowerPoint 2010 on: the plain transition
            // becomes the fallback of a choice that carries it.
            DOMElement* plain = transitions.front();
            DOMDocument* document = slide->getOwnerDocument();
            DOMElement* alternate = NewElement(document, ns::kMc, L"mc:AlternateContent");
            DOMElement* choice = Append(alternate, ns::kMc, L"mc:Choice");
            // The prefix named in Requires must be declared where the attribute is read, so the
            // declaration is put on the Choice itself.
            choice->setAttributeNS(msxml::ToXml(ns::kXmlns).c_str(), msxml::ToXml(L"xmlns:p14").c_str(),
                                   msxml::ToXml(ns::kP14).c_str());
            SetAttribute(choice, L"Requires", L"p14");
            DOMElement* newer = Clone(plain);
            choice->appendChild(newer);
            // The block takes the plain transition's place among the slide's children, which keeps
            // the schema order. This also detaches the plain element, which then moves into the
            // Fallback: a duration of 2 seconds ends up as p14:dur "2000" in the Choice, next to a
            // Fallback without it.
            slide->replaceChild(alternate, plain);
            Append(alternate, ns::kMc, L"mc:Fallback")->appendChild(plain);
            withDuration.push_back(newer);
        }
        for (DOMElement* transition : withDuration)
            transition->setAttributeNS(msxml::ToXml(ns::kP14).c_str(), msxml::ToXml(L"p14:dur").c_str(),
                                       msxml::ToXml(Milliseconds(now.duration)).c_str());
    }
    was = now;
    Changed(record.part);
}

// Only shapes whose text differs from the last known one are rewritten. This matters beyond speed,
// because WriteText reduces a body to a single look and would flatten the formatting of untouched
// shapes.
void CPackage::SaveTexts(const std::string& part, std::vector<SShapeLink>& links)
{
    for (SShapeLink& link : links) {
        const std::wstring text = link.shape->Text();
        if (text == link.text)
            continue;
        WriteText(link.element, text);
        link.text = text;
        Changed(part);
    }
}

// Works in two steps: notes shapes without a link to an element get one, along with the notes page
// and notes master if needed, and then the texts of all linked shapes are brought up to date.
void CPackage::SaveNotes(SSlideRecord& record)
{
    std::vector<CShape*> added;
    bool anyText = false;
    for (const auto& shape : record.slide->NotesPage().Shapes().items) {
        // Shapes are matched by object identity, so a renamed or edited shape still counts as
        // linked.
        const bool linked = std::any_of(record.notes.begin(), record.notes.end(),
                                        [&](const SShapeLink& link) { return link.shape.p == shape.p; });
        if (!linked) {
            added.push_back(shape);
            anyText = anyText || !shape->Text().empty();
        }
    }
    // A slide without a notes page keeps having none until it has notes.
    if (record.notesPart.empty() && !anyText)
        added.clear();
    // Once one new shape has text, all the new ones are written, the empty ones included. The
    // master comes first because the page refers to it by part name; slide and notes page then
    // refer to each other.
    if (!added.empty() && record.notesPart.empty()) {
        if (notesMaster_.empty())
            AddNotesMaster();
        record.notesPart = NewPartName("ppt/notesSlides/notesSlide");
        DocumentPtr document = NewDocument(ns::kP, L"p:notes");
        DOMElement* root = document->getDocumentElement();
        NewTree(root);
        Append(Append(root, ns::kP, L"p:clrMapOvr"), ns::kA, L"a:masterClrMapping");
        AddPart(record.notesPart, std::move(document), kNotesType);
        AddRelationship(record.notesPart, rel::kNotesMaster, notesMaster_);
        AddRelationship(record.notesPart, rel::kSlide, record.part);
        AddRelationship(record.part, rel::kNotesSlide, record.notesPart);
    }
    if (!added.empty()) {
        DOMElement* notes = Part(record.notesPart).getDocumentElement();
        DOMElement* tree = Child(Child(notes, ns::kP, L"cSld"), ns::kP, L"spTree");
        if (!tree)
            Fail(L"the notes page " + PartLabel(record.notesPart) + L" has no shape tree");
        for (CShape* shape : added) {
            const PowerPoint::PpPlaceholderType* type =
                shape->placeholderFormat ? &shape->placeholderFormat->type : nullptr;
            DOMElement* element = NewShape(tree, shape->name, type);
            WriteText(element, shape->Text());
            // The link records the text just written, so SaveTexts below finds no difference and
            // does not write it again.
            record.notes.push_back(SShapeLink{shape, element, shape->Text()});
        }
        Changed(record.notesPart);
    }
    if (!record.notesPart.empty())
        SaveTexts(record.notesPart, record.notes);
}

// Builds a minimal notes master with one body placeholder and enters it in the presentation.
// notesMaster_ is set here, so further slides that need notes share this master.
void CPackage::AddNotesMaster()
{
    notesMaster_ = NewPartName("ppt/notesMasters/notesMaster");
    DocumentPtr document = NewDocument(ns::kP, L"p:notesMaster");
    DOMElement* root = document->getDocumentElement();
    const PowerPoint::PpPlaceholderType body = PowerPoint::ppPlaceholderBody;
    NewShape(NewTree(root), L"Notes Placeholder 1", &body);
    DOMElement* colours = Append(root, ns::kP, L"p:clrMap");
    // Maps the colour names used on pages to the theme's slots, such as background 1 to light 1
    // and text 1 to dark 1.
    static const wchar_t* const kColours[][2] = {
        {L"bg1", L"lt1"},         {L"tx1", L"dk1"},         {L"bg2", L"lt2"},         {L"tx2", L"dk2"},
        {L"accent1", L"accent1"}, {L"accent2", L"accent2"}, {L"accent3", L"accent3"}, {L"accent4", L"accent4"},
        {L"accent5", L"accent5"}, {L"accent6", L"accent6"}, {L"hlink", L"hlink"},     {L"folHlink", L"folHlink"},
    };
    for (const auto& colour : kColours)
        SetAttribute(colours, colour[0], colour[1]);
    AddPart(notesMaster_, std::move(document), kNotesMasterType);

    // Every master has a theme of its own: the notes master gets a copy of the slide master's.
    DOMElement* presentation = Part(main_).getDocumentElement();
    const DOMElement* slideMaster = Child(Child(presentation, ns::kP, L"sldMasterIdLst"), ns::kP, L"sldMasterId");
    const std::string theme = TargetOfType(Target(main_, Attribute(slideMaster, ns::kR, L"id")), rel::kTheme);
    if (!theme.empty()) {
        const std::string copy = NewPartName("ppt/theme/theme");
        // The theme is copied as bytes and never parsed, so it goes into copies_ and not parts_.
        // Save looks there first when it collects what to write.
        copies_[copy] = Zip().Read(theme);
        AddContentType(copy, kThemeType);
        AddRelationship(notesMaster_, rel::kTheme, copy);
    }

    DOMElement* list = NewElement(presentation->getOwnerDocument(), ns::kP, L"p:notesMasterIdLst");
    DOMElement* entry = Append(list, ns::kP, L"p:notesMasterId");
    entry->setAttributeNS(msxml::ToXml(ns::kR).c_str(), msxml::ToXml(L"r:id").c_str(),
                          msxml::ToXml(AddRelationship(main_, rel::kNotesMaster, notesMaster_)).c_str());
    InsertBefore(presentation, list,
                 {L"handoutMasterIdLst", L"sldIdLst", L"sldSz", L"notesSz", L"smartTags", L"embeddedFontLst",
                  L"custShowLst", L"photoAlbum", L"custDataLst", L"kinsoku", L"defaultTextStyle", L"modifyVerifier",
                  L"extLst"});
    Changed(main_);
}

// Brings both the records and the presentation's slide list into the current order. Order is
// compared by object identity, and an unchanged order leaves the main part unmarked.
void CPackage::SaveSlideOrder(CPresentation& presentation)
{
    const auto& items = presentation.Slides().items;
    bool same = items.size() == slides_.size();
    for (std::size_t i = 0; same && i < items.size(); ++i)
        same = items[i].p == slides_[i].slide.p;
    if (same)
        return;
    std::vector<SSlideRecord> ordered;
    for (const auto& slide : items) {
        auto found = std::find_if(slides_.begin(), slides_.end(),
                                  [&](const SSlideRecord& record) { return record.slide.p == slide.p; });
        if (found == slides_.end())
            Fail(L"added or removed slides cannot be saved yet", E_NOTIMPL);
        // The records are moved out one at a time, so slides_ shrinks as the loop runs. Save
        // checks the slides beforehand so that a refusal comes before this starts.
        ordered.push_back(std::move(*found));
        slides_.erase(found);
    }
    slides_ = std::move(ordered);
    // The list keeps its entries; only their order follows the slides.
    DOMElement* root = Part(main_).getDocumentElement();
    DOMElement* list = Child(root, ns::kP, L"sldIdLst");
    std::vector<DOMElement*> entries = DirectChildren(list, ns::kP, L"sldId");
    // All entries are detached first and then appended in record order: slides 256, 257, 258 with
    // the last moved to the front become 258, 256, 257. The elements are the same ones, so their
    // relationship ids and other attributes survive.
    for (DOMElement* entry : entries)
        list->removeChild(entry);
    // Compared as numbers: "0256" and " 256" name slide 256 too, and an entry
    // not put back would drop its slide from the package.
    for (const SSlideRecord& record : slides_)
        for (DOMElement* entry : entries)
            if (Number(Attribute(entry, L"id"), -1) == record.slide->SlideID())
                list->appendChild(entry);
    Changed(main_);
}

void CPackage::Save(CPresentation& presentation)
{
    // Closes the archive on every way out, including the early return and exceptions. Resetting it
    // again after the explicit reset below does nothing.
    struct SClose {
        std::unique_ptr<CZipReader>& zip;
        ~SClose() { zip.reset(); }
    } close{zip_};

    // Slides first: a refused change must leave every part as it was.
    const auto& items = presentation.Slides().items;
    std::set<const CSlide*> known;
    for (const SSlideRecord& record : slides_)
        known.insert(record.slide.p);
    if (items.size() != slides_.size() ||
        !std::all_of(items.begin(), items.end(), [&](const auto& slide) { return known.count(slide.p) > 0; }))
        Fail(L"added or removed slides cannot be saved yet", E_NOTIMPL);
    for (const SSlideRecord& record : slides_)
        if (record.slide->Transition().entryEffect != record.transition.entryEffect)
            Fail(L"a changed transition effect cannot be saved yet", E_NOTIMPL);
    SaveSlideOrder(presentation);

    DOMElement* root = Part(main_).getDocumentElement();
    // The names are the elements that follow custDataLst in the presentation; the slides below
    // pass others because there the list sits inside cSld.
    SaveTags(main_, root, {L"kinsoku", L"defaultTextStyle", L"modifyVerifier", L"extLst"}, presentation.Tags(), tags_);
    for (SSlideRecord& record : slides_) {
        DOMElement* slideData = Child(Part(record.part).getDocumentElement(), ns::kP, L"cSld");
        SaveTags(record.part, slideData, {L"controls", L"extLst"}, record.slide->Tags(), record.tags);
        SaveTransition(record);
        SaveTexts(record.part, record.shapes);
        SaveNotes(record);
    }

    // Everything is serialized in memory before the file is touched, so a failure while producing
    // a part leaves the file as it was.
    std::map<std::string, std::string> entries;
    for (const std::string& part : changed_)
        entries[part] = copies_.count(part) ? copies_.at(part) : WritePart(*parts_.at(part), part, order_);
    if (entries.empty())
        return;
    // The reader is closed before the file at path_ is written. It has to stay open until here,
    // because parts and the theme copy are read from it during the steps above.
    zip_.reset();
    WriteEntries(path_, entries);
    for (const auto& entry : entries)
        entries_.insert(entry.first);
    // Cleared only after the write has succeeded: if it throws, the parts stay marked and the next
    // Save writes them even without new edits.
    changed_.clear();
}

HRESULT SavePackage(CPackage& package, CPresentation& presentation)
{
    return Guarded(L"cannot save \"" + presentation.FullName() + L"\"", presentation,
                   [&] { package.Save(presentation); });
}

} // namespace ppt
