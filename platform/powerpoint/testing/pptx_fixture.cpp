/*
 * Builds a small PowerPoint package in memory as a list of named XML strings, lets tests edit that
 * list, and moves it to and from zip files with libzip. Parts glues the XML together from string
 * helpers, with a CTiming object for each animated part; PartsWithoutNotes and AppendSlide then
 * alter such a list by searching its text. The parts refer to one another by relationship ids,
 * shape ids and part names written out by hand, so a change in one string often needs a matching
 * change in others.
 */
#include <powerpoint_testing/pptx_fixture.h>

#include <zip.h>

#include <stdexcept>

namespace fixture {

namespace {

// The std::string constants here are built at program start, so a static initializer in another
// source file must not call Parts: it could run before they exist.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
// Starts with a space because it is put straight after an element name, such as p:tagLst.
const std::string kNamespaces = " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
                                " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
                                " xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"";
// Relationships adds the last word of the type: "slide" gives a type that ends in
// relationships/slide. PartsWithoutNotes searches for such endings.
const std::string kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
const std::string kType = "application/vnd.openxmlformats-officedocument.presentationml.";

// Ids follow the order of the list, from rId1, and other parts quote them: slide 1 names its tags
// as rId3 because they come third in its list. Put new relationships at the end, or update the
// quoted ids too. Targets are relative to the folder of the part that owns the list, which is why
// slides need ../ and the presentation doesn't.
std::string Relationships(const std::vector<std::pair<std::string, std::string>>& typedTargets)
{
    std::string xml =
        kDeclaration + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    int id = 0;
    for (const auto& relationship : typedTargets)
        xml += "<Relationship Id=\"rId" + std::to_string(++id) + "\" Type=\"" + kRel + relationship.first +
               "\" Target=\"" + relationship.second + "\"/>";
    return xml + "</Relationships>";
}

// Names and values go into the attributes as they are, so the caller has to escape them, as Parts
// does for the angle brackets in its first tag.
std::string Tags(const std::vector<std::pair<std::string, std::string>>& tags)
{
    std::string xml = kDeclaration + "<p:tagLst" + kNamespaces + ">";
    for (const auto& tag : tags)
        xml += "<p:tag name=\"" + tag.first + "\" val=\"" + tag.second + "\"/>";
    return xml + "</p:tagLst>";
}

// An empty string gives a blank paragraph without a text run, which still counts when effects
// address paragraphs by number. The text is not escaped here, so an ampersand must arrive as an
// entity.
std::string Paragraphs(const std::vector<std::string>& paragraphs)
{
    std::string xml;
    for (const std::string& paragraph : paragraphs)
        xml += paragraph.empty()
                   ? "<a:p><a:endParaRPr lang=\"en-US\"/></a:p>"
                   : "<a:p><a:r><a:rPr lang=\"en-US\" dirty=\"0\"/><a:t>" + paragraph + "</a:t></a:r></a:p>";
    return xml;
}

// A shape; `placeholder` is the p:ph element or empty.
std::string Shape(int id, const std::string& name, const std::string& placeholder,
                  const std::vector<std::string>& paragraphs, const std::string& extra = "")
{
    // Without a placeholder the shape is a text box with its own rectangle; with one it is locked
    // against grouping and states no geometry. `extra` follows the name attribute, so it must
    // start with a space. The top edge comes from the id, which keeps shapes with consecutive ids
    // apart: id 2 covers 2165125 to 2965125 and id 3 starts at 3065125.
    return "<p:sp><p:nvSpPr><p:cNvPr id=\"" + std::to_string(id) + "\" name=\"" + name + "\"" + extra + "/><p:cNvSpPr" +
           (placeholder.empty() ? " txBox=\"1\"/>" : "><a:spLocks noGrp=\"1\"/></p:cNvSpPr>") + "<p:nvPr>" +
           placeholder + "</p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off x=\"838200\" y=\"" +
           std::to_string(365125 + id * 900000) + "\"/><a:ext cx=\"10515600\" cy=\"800000\"/></a:xfrm>" +
           (placeholder.empty() ? "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>" : "") +
           "</p:spPr><p:txBody><a:bodyPr/><a:lstStyle/>" + Paragraphs(paragraphs) + "</p:txBody></p:sp>";
}

std::string Tree(const std::string& shapes)
{
    // The group around the shapes takes id 1, so the ids passed to Shape start at 2. Ids must be
    // unique within the tree, because the timing finds its targets by them.
    return "<p:spTree><p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>"
           "<p:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"0\" cy=\"0\"/><a:chOff x=\"0\" y=\"0\"/>"
           "<a:chExt cx=\"0\" cy=\"0\"/></a:xfrm></p:grpSpPr>" +
           shapes + "</p:spTree>";
}

// The timing trees: effects with their behaviours, grouped as PowerPoint groups them.
class CTiming {
public:
    // Filled by position in braces, and five fields in a row are int, so a new order would still
    // compile but mix up the values. For example, {"clickEffect", "entr", 10, 3, 500, 0, 1} is
    // preset 10 on shape 3, lasting 500 ms without delay, for paragraph 1.
    struct SEffect {
        std::string nodeType;
        std::string presetClass;
        int presetId;
        int shape;
        int duration;
        int delay = 0;
        // Counts from 0, so 1 is the second paragraph; -1 aims the effect at the whole shape.
        int paragraph = -1;
        // Further attributes for the effect's time node. They are inserted right behind another
        // attribute, so a value must start with a space.
        std::string attributes = {};
        // How the text is split up, such as "wd" for word by word; when empty, the target is
        // animated in one piece.
        std::string iterate = {};
    };

    // Wraps the behaviours, which do the work, in a time node that carries the preset, the trigger
    // type and the delay. Only "emph" has behaviours of its own: any other class is written as an
    // entrance. The preset id is a label and has no influence on the behaviours written here.
    std::string Effect(const SEffect& effect)
    {
        std::string target = "<p:tgtEl><p:spTgt spid=\"" + std::to_string(effect.shape) + "\">";
        // Start and end are equal, so one call covers one paragraph; a body that builds paragraph
        // by paragraph takes a call for each.
        if (effect.paragraph >= 0)
            target += "<p:txEl><p:pRg st=\"" + std::to_string(effect.paragraph) + "\" end=\"" +
                      std::to_string(effect.paragraph) + "\"/></p:txEl>";
        target += "</p:spTgt></p:tgtEl>";
        std::string xml = "<p:par><p:cTn id=\"" + Id() + "\" presetID=\"" + std::to_string(effect.presetId) +
                          "\" presetClass=\"" + effect.presetClass + "\" presetSubtype=\"0\"" + effect.attributes +
                          " fill=\"hold\" grpId=\"0\" nodeType=\"" + effect.nodeType +
                          "\"><p:stCondLst><p:cond delay=\"" + std::to_string(effect.delay) + "\"/></p:stCondLst>";
        // The schema wants this element after the start conditions and before the children. The
        // value is in thousandths of a percent, so 10000 is 10 percent of the duration: 100 ms
        // from word to word for an effect of 1000 ms.
        if (!effect.iterate.empty())
            xml += "<p:iterate type=\"" + effect.iterate + "\"><p:tmPct val=\"10000\"/></p:iterate>";
        xml += "<p:childTnLst>";
        if (effect.presetClass == "emph") {
            // Scales to 150 percent in both directions, again in thousandths of a percent.
            xml += "<p:animScale><p:cBhvr><p:cTn id=\"" + Id() + "\" dur=\"" + std::to_string(effect.duration) +
                   "\" fill=\"hold\"/>" + target + "</p:cBhvr><p:by x=\"150000\" y=\"150000\"/></p:animScale>";
        } else {
            // The shape is first switched to visible, which takes 1 ms, and fades in over the
            // effect's real duration. Both behaviours carry their own copy of the target.
            xml += "<p:set><p:cBhvr><p:cTn id=\"" + Id() +
                   "\" dur=\"1\" fill=\"hold\"><p:stCondLst><p:cond delay=\"0\"/></p:stCondLst></p:cTn>" + target +
                   "<p:attrNameLst><p:attrName>style.visibility</p:attrName></p:attrNameLst></p:cBhvr>"
                   "<p:to><p:strVal val=\"visible\"/></p:to></p:set>"
                   "<p:animEffect transition=\"in\" filter=\"fade\"><p:cBhvr><p:cTn id=\"" +
                   Id() + "\" dur=\"" + std::to_string(effect.duration) + "\"/>" + target + "</p:cBhvr></p:animEffect>";
        }
        return xml + "</p:childTnLst></p:cTn></p:par>";
    }

    // One step of the slide show: groups that run one after the other, each
    // holding effects that start together.
    std::string Click(const std::vector<std::string>& groups, bool onClick = true)
    {
        // An indefinite delay makes the step wait until its sequence is advanced. With `onClick`
        // false the step starts by itself, which is how the master and layout animations run.
        std::string xml = "<p:par><p:cTn id=\"" + Id() + "\" fill=\"hold\"><p:stCondLst><p:cond delay=\"" +
                          std::string(onClick ? "indefinite" : "0") + "\"/></p:stCondLst><p:childTnLst>";
        int start = 0;
        for (const std::string& group : groups) {
            xml += "<p:par><p:cTn id=\"" + Id() + "\" fill=\"hold\"><p:stCondLst><p:cond delay=\"" +
                   std::to_string(start) + "\"/></p:stCondLst><p:childTnLst>" + group +
                   "</p:childTnLst></p:cTn></p:par>";
            // The offset is a fixed 1000 ms, not worked out from the durations of the effects:
            // three groups start at 0, 1000 and 2000. An effect's own delay comes on top, so the
            // after effect in the first step of slide 1, with a delay of 500, starts 1500 ms after
            // the click.
            start += 1000;
        }
        return xml + "</p:childTnLst></p:cTn></p:par>";
    }

    // The steps passed in must come from this same object, or their ids would clash with the ones
    // taken here. The interactive sequence sits beside the main one under the root node. The main
    // sequence moves on through previous and next events of the slide as a whole.
    std::string Timing(const std::string& mainClicks, const std::string& interactive = "",
                       const std::string& builds = "")
    {
        std::string xml = "<p:timing><p:tnLst><p:par><p:cTn id=\"" + Id() +
                          "\" dur=\"indefinite\" restart=\"never\" nodeType=\"tmRoot\"><p:childTnLst>"
                          "<p:seq concurrent=\"1\" nextAc=\"seek\"><p:cTn id=\"" +
                          Id() + "\" dur=\"indefinite\" nodeType=\"mainSeq\"><p:childTnLst>" + mainClicks +
                          "</p:childTnLst></p:cTn><p:prevCondLst><p:cond evt=\"onPrev\" delay=\"0\"><p:tgtEl>"
                          "<p:sldTgt/></p:tgtEl></p:cond></p:prevCondLst><p:nextCondLst><p:cond evt=\"onNext\" "
                          "delay=\"0\"><p:tgtEl><p:sldTgt/></p:tgtEl></p:cond></p:nextCondLst></p:seq>" +
                          interactive + "</p:childTnLst></p:cTn></p:par></p:tnLst>";
        // Left out when there is nothing to list. An entry belongs to the effects with the same
        // shape id and group id, and Effect writes the group id as 0, so the entries need grpId 0
        // as well.
        if (!builds.empty())
            xml += "<p:bldLst>" + builds + "</p:bldLst>";
        return xml + "</p:timing>";
    }

    // The trigger shape is named twice: a click on it starts the sequence and also takes it to its
    // next step. As in Timing, `click` must be made by the same object.
    std::string Interactive(int triggerShape, const std::string& click)
    {
        return "<p:seq concurrent=\"1\" nextAc=\"seek\"><p:cTn id=\"" + Id() +
               "\" restart=\"whenNotActive\" fill=\"hold\" evtFilter=\"cancelBubble\" nodeType=\"interactiveSeq\">"
               "<p:stCondLst><p:cond evt=\"onClick\" delay=\"0\"><p:tgtEl><p:spTgt spid=\"" +
               std::to_string(triggerShape) +
               "\"/></p:tgtEl></p:cond></p:stCondLst><p:endSync evt=\"end\" "
               "delay=\"0\"><p:rtn val=\"all\"/></p:endSync><p:childTnLst>" +
               click +
               "</p:childTnLst></p:cTn><p:nextCondLst><p:cond evt=\"onClick\" delay=\"0\"><p:tgtEl><p:spTgt spid=\"" +
               std::to_string(triggerShape) + "\"/></p:tgtEl></p:cond></p:nextCondLst></p:seq>";
    }

private:
    // Gives 1 first. Ids are unique within one object but don't follow the nesting: inner pieces
    // are built before what wraps them, and C++ leaves open which of two calls in one expression
    // runs first. In the master, the effect takes 1 to 3, its step 4 and 5, and the two outer
    // nodes 6 and 7.
    std::string Id() { return std::to_string(++id_); }
    int id_ = 0;
};

// The fill, line, effect and background lists have three entries each because the schema asks for
// at least three.
const char* const kTheme =
    R"(<a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" name="Office Theme"><a:themeElements><a:clrScheme name="Office"><a:dk1><a:sysClr val="windowText" lastClr="000000"/></a:dk1><a:lt1><a:sysClr val="window" lastClr="FFFFFF"/></a:lt1><a:dk2><a:srgbClr val="44546A"/></a:dk2><a:lt2><a:srgbClr val="E7E6E6"/></a:lt2><a:accent1><a:srgbClr val="4472C4"/></a:accent1><a:accent2><a:srgbClr val="ED7D31"/></a:accent2><a:accent3><a:srgbClr val="A5A5A5"/></a:accent3><a:accent4><a:srgbClr val="FFC000"/></a:accent4><a:accent5><a:srgbClr val="5B9BD5"/></a:accent5><a:accent6><a:srgbClr val="70AD47"/></a:accent6><a:hlink><a:srgbClr val="0563C1"/></a:hlink><a:folHlink><a:srgbClr val="954F72"/></a:folHlink></a:clrScheme><a:fontScheme name="Office"><a:majorFont><a:latin typeface="Calibri Light"/><a:ea typeface=""/><a:cs typeface=""/></a:majorFont><a:minorFont><a:latin typeface="Calibri"/><a:ea typeface=""/><a:cs typeface=""/></a:minorFont></a:fontScheme><a:fmtScheme name="Office"><a:fillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:fillStyleLst><a:lnStyleLst><a:ln w="6350"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln><a:ln w="12700"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln><a:ln w="19050"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln></a:lnStyleLst><a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle></a:effectStyleLst><a:bgFillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:bgFillStyleLst></a:fmtScheme></a:themeElements></a:theme>)";

// Written into the slide master and the notes master, which must have a map of their own; slides,
// layouts and notes pages refer back to it with a:masterClrMapping.
const char* const kColourMap = "<p:clrMap bg1=\"lt1\" tx1=\"dk1\" bg2=\"lt2\" tx2=\"dk2\" accent1=\"accent1\" "
                               "accent2=\"accent2\" accent3=\"accent3\" accent4=\"accent4\" accent5=\"accent5\" "
                               "accent6=\"accent6\" hlink=\"hlink\" folHlink=\"folHlink\"/>";

// The body placeholder has idx 1 like the one in the notes master, which ties the two together.
// Each string becomes one paragraph of the notes.
std::string NotesPage(const std::vector<std::string>& paragraphs)
{
    return kDeclaration + "<p:notes" + kNamespaces + "><p:cSld>" +
           Tree(Shape(2, "Slide Image Placeholder 1", "<p:ph type=\"sldImg\"/>", {}) +
                Shape(3, "Notes Placeholder 2", "<p:ph type=\"body\" idx=\"1\"/>", paragraphs)) +
           "</p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:notes>";
}

// `after` holds what follows the colour map: first the transition, then the timing, an order the
// schema fixes. `attributes` must start with a space. `tagsId` is an id from the slide's own
// relationships; when it is empty, the slide has no reference to tags. The mc and p14 prefixes are
// declared for the transition of slide 1, which would not parse without them.
std::string Slide(const std::string& attributes, const std::string& shapes, const std::string& after,
                  const std::string& tagsId = "")
{
    return kDeclaration + "<p:sld" + kNamespaces +
           " xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\""
           " xmlns:p14=\"http://schemas.microsoft.com/office/powerpoint/2010/main\"" +
           attributes + "><p:cSld>" + Tree(shapes) +
           (tagsId.empty() ? "" : "<p:custDataLst><p:tags r:id=\"" + tagsId + "\"/></p:custDataLst>") +
           "</p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr>" + after + "</p:sld>";
}

} // namespace

Entries Parts()
{
    Entries parts;
    // The default for .xml is plain application/xml, so each part other than the .rels files needs
    // an override to get its real type. Part names start with a slash here, but the names of the
    // zip entries don't. To add a part, add its entry, an override here and a relationship from
    // the part that uses it.
    parts.emplace_back(
        "[Content_Types].xml",
        kDeclaration +
            "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
            "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
            "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
            "<Override PartName=\"/ppt/presentation.xml\" ContentType=\"" +
            kType +
            "presentation.main+xml\"/>"
            "<Override PartName=\"/ppt/slideMasters/slideMaster1.xml\" ContentType=\"" +
            kType +
            "slideMaster+xml\"/>"
            "<Override PartName=\"/ppt/slideLayouts/slideLayout1.xml\" ContentType=\"" +
            kType +
            "slideLayout+xml\"/>"
            "<Override PartName=\"/ppt/slideLayouts/slideLayout2.xml\" ContentType=\"" +
            kType +
            "slideLayout+xml\"/>"
            "<Override PartName=\"/ppt/notesMasters/notesMaster1.xml\" ContentType=\"" +
            kType +
            "notesMaster+xml\"/>"
            "<Override PartName=\"/ppt/theme/theme1.xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.theme+xml\"/>"
            "<Override PartName=\"/ppt/theme/theme2.xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.theme+xml\"/>"
            "<Override PartName=\"/ppt/slides/slide1.xml\" ContentType=\"" +
            kType +
            "slide+xml\"/>"
            "<Override PartName=\"/ppt/slides/slide2.xml\" ContentType=\"" +
            kType +
            "slide+xml\"/>"
            "<Override PartName=\"/ppt/slides/slide3.xml\" ContentType=\"" +
            kType +
            "slide+xml\"/>"
            "<Override PartName=\"/ppt/slides/slide4.xml\" ContentType=\"" +
            kType +
            "slide+xml\"/>"
            "<Override PartName=\"/ppt/notesSlides/notesSlide1.xml\" ContentType=\"" +
            kType +
            "notesSlide+xml\"/>"
            "<Override PartName=\"/ppt/notesSlides/notesSlide2.xml\" ContentType=\"" +
            kType +
            "notesSlide+xml\"/>"
            "<Override PartName=\"/ppt/notesSlides/notesSlide3.xml\" ContentType=\"" +
            kType +
            "notesSlide+xml\"/>"
            "<Override PartName=\"/ppt/tags/tag1.xml\" ContentType=\"" +
            kType +
            "tags+xml\"/>"
            "<Override PartName=\"/ppt/tags/tag2.xml\" ContentType=\"" +
            kType +
            "tags+xml\"/>"
            "<Override PartName=\"/ppt/tags/tag3.xml\" ContentType=\"" +
            kType +
            "tags+xml\"/>"
            "<Override PartName=\"/ppt/tags/tag4.xml\" ContentType=\"" +
            kType +
            "tags+xml\"/>"
            "</Types>");
    parts.emplace_back("_rels/.rels", Relationships({{"officeDocument", "ppt/presentation.xml"}}));
    // The ids refer to the relationship list that follows: rId1 is the slide master, rId2 the
    // notes master, rId3 to rId6 the slides and rId7 the tags. The order of p:sldId elements is
    // the order of the show. Slide ids skip 259, so an id can't be taken for 255 plus the
    // position: the fourth slide has 260.
    parts.emplace_back("ppt/presentation.xml",
                       kDeclaration + "<p:presentation" + kNamespaces +
                           " saveSubsetFonts=\"1\">"
                           "<p:sldMasterIdLst><p:sldMasterId id=\"2147483648\" r:id=\"rId1\"/></p:sldMasterIdLst>"
                           "<p:notesMasterIdLst><p:notesMasterId r:id=\"rId2\"/></p:notesMasterIdLst>"
                           "<p:sldIdLst><p:sldId id=\"256\" r:id=\"rId3\"/><p:sldId id=\"257\" r:id=\"rId4\"/>"
                           "<p:sldId id=\"258\" r:id=\"rId5\"/><p:sldId id=\"260\" r:id=\"rId6\"/></p:sldIdLst>"
                           "<p:sldSz cx=\"12192000\" cy=\"6858000\"/><p:notesSz cx=\"6858000\" cy=\"9144000\"/>"
                           "<p:custDataLst><p:tags r:id=\"rId7\"/></p:custDataLst>"
                           "<p:defaultTextStyle><a:defPPr><a:defRPr lang=\"en-US\"/></a:defPPr></p:defaultTextStyle>"
                           "</p:presentation>");
    parts.emplace_back("ppt/_rels/presentation.xml.rels",
                       Relationships({{"slideMaster", "slideMasters/slideMaster1.xml"},
                                      {"notesMaster", "notesMasters/notesMaster1.xml"},
                                      {"slide", "slides/slide1.xml"},
                                      {"slide", "slides/slide2.xml"},
                                      {"slide", "slides/slide3.xml"},
                                      {"slide", "slides/slide4.xml"},
                                      {"tags", "tags/tag1.xml"},
                                      {"theme", "theme/theme1.xml"}}));
    // The first value is escaped, so a reader gets it back with real angle brackets.
    parts.emplace_back("ppt/tags/tag1.xml", Tags({{"CORVALE_PRESENTATION_INFO", "&lt;presentation/&gt;"},
                                                  {"CORVALE_RESOURCE_FOLDER_STATIC", "Z:\\talks\\intro"}}));

    // Ids of time nodes only have to be unique within a part, so master, layout and slide each use
    // a fresh object. The master's single step needs no click and brings in its shape 4, the logo.
    CTiming master;
    parts.emplace_back(
        "ppt/slideMasters/slideMaster1.xml",
        kDeclaration + "<p:sldMaster" + kNamespaces +
            "><p:cSld><p:bg><p:bgRef idx=\"1001\"><a:schemeClr val=\"bg1\"/></p:bgRef></p:bg>" +
            Tree(Shape(2, "Title Placeholder 1", "<p:ph type=\"title\"/>", {"Master title"}) +
                 Shape(3, "Text Placeholder 2", "<p:ph type=\"body\" idx=\"1\"/>", {"Master text"}) +
                 Shape(4, "Logo", "", {"Company"})) +
            "</p:cSld>" + kColourMap +
            "<p:sldLayoutIdLst><p:sldLayoutId id=\"2147483649\" r:id=\"rId1\"/><p:sldLayoutId id=\"2147483650\" "
            "r:id=\"rId2\"/></p:sldLayoutIdLst>" +
            master.Timing(master.Click({master.Effect({"afterEffect", "entr", 10, 4, 1000})}, false)) +
            "<p:txStyles><p:titleStyle/><p:bodyStyle/><p:otherStyle/></p:txStyles></p:sldMaster>");
    parts.emplace_back("ppt/slideMasters/_rels/slideMaster1.xml.rels",
                       Relationships({{"slideLayout", "../slideLayouts/slideLayout1.xml"},
                                      {"slideLayout", "../slideLayouts/slideLayout2.xml"},
                                      {"theme", "../theme/theme1.xml"}}));
    // Brings in the banner 250 ms after the step starts, over 500 ms. Its shape id 4 is the
    // layout's own and has nothing to do with shape 4 of the master.
    CTiming layout;
    parts.emplace_back(
        "ppt/slideLayouts/slideLayout1.xml",
        kDeclaration + "<p:sldLayout" + kNamespaces +
            " type=\"obj\" preserve=\"1\"><p:cSld name=\"Title and Content\">" +
            Tree(Shape(2, "Title 1", "<p:ph type=\"title\"/>", {}) +
                 Shape(3, "Content Placeholder 2", "<p:ph idx=\"1\"/>", {}) + Shape(4, "Banner", "", {"Banner"})) +
            "</p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr>" +
            layout.Timing(layout.Click({layout.Effect({"withEffect", "entr", 10, 4, 500, 250})}, false)) +
            "</p:sldLayout>");
    parts.emplace_back("ppt/slideLayouts/_rels/slideLayout1.xml.rels",
                       Relationships({{"slideMaster", "../slideMasters/slideMaster1.xml"}}));
    // With an empty tree and no timing, this layout adds neither shapes nor animations to slide 3.
    parts.emplace_back("ppt/slideLayouts/slideLayout2.xml",
                       kDeclaration + "<p:sldLayout" + kNamespaces +
                           " type=\"blank\" showMasterSp=\"0\"><p:cSld name=\"Blank\">" + Tree("") +
                           "</p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sldLayout>");
    parts.emplace_back("ppt/slideLayouts/_rels/slideLayout2.xml.rels",
                       Relationships({{"slideMaster", "../slideMasters/slideMaster1.xml"}}));
    parts.emplace_back("ppt/theme/theme1.xml", kDeclaration + kTheme);
    // Only the notes master links to this second copy, so PartsWithoutNotes can drop it without
    // touching the slide master's theme.
    parts.emplace_back("ppt/theme/theme2.xml", kDeclaration + kTheme);
    parts.emplace_back("ppt/notesMasters/notesMaster1.xml",
                       kDeclaration + "<p:notesMaster" + kNamespaces + "><p:cSld>" +
                           Tree(Shape(2, "Slide Image Placeholder 1", "<p:ph type=\"sldImg\" idx=\"2\"/>", {}) +
                                Shape(3, "Notes Placeholder 2", "<p:ph type=\"body\" idx=\"1\"/>", {"Notes"})) +
                           "</p:cSld>" + kColourMap + "<p:notesStyle/></p:notesMaster>");
    parts.emplace_back("ppt/notesMasters/_rels/notesMaster1.xml.rels",
                       Relationships({{"theme", "../theme/theme2.xml"}}));

    CTiming timing;
    // Four clicks. The first brings in the title with the caption 250 ms behind it, then the first
    // body paragraph. The second brings in the next paragraph. The third scales the caption and
    // then brings it in word by word, and the fourth brings in the picture, shape 5. All steps use
    // `timing`, as does the interactive one, because they end up in one tree.
    const std::string mainClicks =
        timing.Click({timing.Effect({"clickEffect", "entr", 10, 2, 500}) +
                          timing.Effect({"withEffect", "entr", 2, 4, 1000, 250}),
                      timing.Effect({"afterEffect", "entr", 10, 3, 750, 500, 0})}) +
        timing.Click({timing.Effect({"clickEffect", "entr", 10, 3, 500, 0, 1})}) +
        timing.Click({timing.Effect({"clickEffect", "emph", 6, 4, 1000, 0, -1, " repeatCount=\"2000\" autoRev=\"1\""}),
                      timing.Effect({"afterEffect", "entr", 10, 4, 1000, 0, -1, "", "wd"})}) +
        timing.Click({timing.Effect({"clickEffect", "entr", 24, 5, 500})});
    // A click on the caption, shape 4, scales the title, shape 2, over 300 ms.
    const std::string interactive =
        timing.Interactive(4, timing.Click({timing.Effect({"clickEffect", "emph", 6, 2, 300})}));
    // A reader that knows p14 takes the first choice with its duration of 2000 ms; others take the
    // fallback, a slow fade. The build list marks shape 3 as built by paragraph and shape 2 as a
    // whole, to match the effects above. The last argument is the tags' place in the relationship
    // list that follows.
    parts.emplace_back(
        "ppt/slides/slide1.xml",
        Slide(
            "",
            Shape(2, "Title 1", "<p:ph type=\"title\"/>", {"Welcome"}) +
                Shape(3, "Content Placeholder 2", "<p:ph idx=\"1\"/>", {"First point", "Second point", "Third point"}) +
                Shape(4, "Caption", "", {"Hello big world"}) +
                "<p:pic><p:nvPicPr><p:cNvPr id=\"5\" name=\"Picture 4\"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr>"
                "<p:blipFill><a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr><a:xfrm><a:off x=\"0\" "
                "y=\"0\"/><a:ext cx=\"100000\" cy=\"100000\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/>"
                "</a:prstGeom></p:spPr></p:pic>",
            "<mc:AlternateContent><mc:Choice Requires=\"p14\"><p:transition spd=\"slow\" p14:dur=\"2000\">"
            "<p14:prism/></p:transition></mc:Choice><mc:Fallback><p:transition spd=\"slow\"><p:fade/>"
            "</p:transition></mc:Fallback></mc:AlternateContent>" +
                timing.Timing(mainClicks, interactive,
                              "<p:bldP spid=\"3\" grpId=\"0\" build=\"p\"/><p:bldP spid=\"2\" grpId=\"0\"/>"),
            "rId3"));
    parts.emplace_back("ppt/slides/_rels/slide1.xml.rels",
                       Relationships({{"slideLayout", "../slideLayouts/slideLayout1.xml"},
                                      {"notesSlide", "../notesSlides/notesSlide1.xml"},
                                      {"tags", "../tags/tag2.xml"}}));
    // The line break is written as character references because an XML parser turns a raw one
    // inside an attribute into spaces.
    parts.emplace_back("ppt/tags/tag2.xml",
                       Tags({{"TIMING", "|1|2.5"}, {"GENSWF_SLIDE_TITLE", "Line one&#xD;&#xA;Line two"}}));
    parts.emplace_back("ppt/notesSlides/notesSlide1.xml", NotesPage({"Speaker notes one", "Second line"}));
    // Slide and notes page link to each other, so a new pair needs both relationships.
    parts.emplace_back(
        "ppt/notesSlides/_rels/notesSlide1.xml.rels",
        Relationships({{"notesMaster", "../notesMasters/notesMaster1.xml"}, {"slide", "../slides/slide1.xml"}}));

    // Shared by slides 2 and 4, so their slide XML is identical and a change to either string
    // alters both.
    const std::string agenda = Shape(2, "Title 1", "<p:ph type=\"title\"/>", {"Agenda"});
    const std::string cut = "<p:transition spd=\"med\" advTm=\"3000\"><p:cut/></p:transition>";
    parts.emplace_back("ppt/slides/slide2.xml", Slide("", agenda, cut, "rId3"));
    parts.emplace_back("ppt/slides/_rels/slide2.xml.rels",
                       Relationships({{"slideLayout", "../slideLayouts/slideLayout1.xml"},
                                      {"notesSlide", "../notesSlides/notesSlide2.xml"},
                                      {"tags", "../tags/tag3.xml"}}));
    parts.emplace_back("ppt/tags/tag3.xml", Tags({{"CORVALE_SLIDE_ID", "7"}}));
    parts.emplace_back("ppt/notesSlides/notesSlide2.xml", NotesPage({"Agenda notes"}));
    parts.emplace_back(
        "ppt/notesSlides/_rels/notesSlide2.xml.rels",
        Relationships({{"notesMaster", "../notesMasters/notesMaster1.xml"}, {"slide", "../slides/slide2.xml"}}));

    // Hides the slide itself, the master's shapes and, through the last argument of Shape, the
    // text box. Without a tags id and with an empty `after`, the slide has no tags, transition or
    // timing.
    parts.emplace_back("ppt/slides/slide3.xml", Slide(" show=\"0\" showMasterSp=\"0\"",
                                                      Shape(2, "Secret", "", {"Hidden text"}, " hidden=\"1\""), ""));
    parts.emplace_back("ppt/slides/_rels/slide3.xml.rels",
                       Relationships({{"slideLayout", "../slideLayouts/slideLayout2.xml"}}));

    parts.emplace_back("ppt/slides/slide4.xml", Slide("", agenda, cut, "rId3"));
    parts.emplace_back("ppt/slides/_rels/slide4.xml.rels",
                       Relationships({{"slideLayout", "../slideLayouts/slideLayout1.xml"},
                                      {"notesSlide", "../notesSlides/notesSlide3.xml"},
                                      {"tags", "../tags/tag4.xml"}}));
    // The same value as in slide 2's tag, so the two can't be told apart by it, only by their
    // slide ids 257 and 260.
    parts.emplace_back("ppt/tags/tag4.xml", Tags({{"CORVALE_SLIDE_ID", "7"}}));
    parts.emplace_back("ppt/notesSlides/notesSlide3.xml", NotesPage({"Agenda notes"}));
    parts.emplace_back(
        "ppt/notesSlides/_rels/notesSlide3.xml.rels",
        Relationships({{"notesMaster", "../notesMasters/notesMaster1.xml"}, {"slide", "../slides/slide4.xml"}}));
    return parts;
}

namespace {

// Removes from `text` the element that starts before `inside` and ends with `end`.
void EraseElement(std::string& text, const std::string& inside, const std::string& end = "/>")
{
    // `inside` may be text from within the opening tag or the start of the tag itself, since the
    // backward search for the bracket includes the position of the match. All text up to and
    // including the next `end` goes. A missing `inside` throws, so a change in Parts that no
    // longer fits a search shows up at once.
    const std::size_t at = text.find(inside);
    if (at == std::string::npos)
        throw std::logic_error("no " + inside);
    const std::size_t start = text.rfind('<', at);
    text.erase(start, text.find(end, at) + end.size() - start);
}

} // namespace

// Takes the full fixture and cuts out the notes parts along with every mention of them, since a
// content type or relationship for an absent part would make the package inconsistent. The names
// are listed by hand and Remove ignores unknown ones, so a notes part added to Parts must be added
// here too.
Entries PartsWithoutNotes()
{
    Entries parts = Parts();
    for (const char* name :
         {"ppt/notesMasters/notesMaster1.xml", "ppt/notesMasters/_rels/notesMaster1.xml.rels", "ppt/theme/theme2.xml",
          "ppt/notesSlides/notesSlide1.xml", "ppt/notesSlides/_rels/notesSlide1.xml.rels",
          "ppt/notesSlides/notesSlide2.xml", "ppt/notesSlides/_rels/notesSlide2.xml.rels",
          "ppt/notesSlides/notesSlide3.xml", "ppt/notesSlides/_rels/notesSlide3.xml.rels"})
        Remove(parts, name);
    for (auto& entry : parts) {
        std::string& xml = entry.second;
        if (entry.first == "[Content_Types].xml") {
            for (const char* part :
                 {"/ppt/notesMasters/notesMaster1.xml", "/ppt/theme/theme2.xml", "/ppt/notesSlides/notesSlide1.xml",
                  "/ppt/notesSlides/notesSlide2.xml", "/ppt/notesSlides/notesSlide3.xml"})
                EraseElement(xml, part);
        } else if (entry.first == "ppt/presentation.xml") {
            // This element has a child, so it needs its closing tag as `end`; the default would
            // stop at the child and leave the closing tag behind.
            EraseElement(xml, "<p:notesMasterIdLst>", "</p:notesMasterIdLst>");
        } else if (entry.first == "ppt/_rels/presentation.xml.rels") {
            // The remaining relationships keep their ids, so rId3 to rId7 in presentation.xml stay
            // valid although rId2 is gone.
            EraseElement(xml, "relationships/notesMaster\"");
        } else if (entry.first.find("ppt/slides/_rels/") == 0 && xml.find("notesSlide") != std::string::npos) {
            // The check above lets slide 3 pass, which has no notes and would make EraseElement
            // throw. The tags stay rId3, as the slides expect.
            EraseElement(xml, "relationships/notesSlide\"");
        }
    }
    return parts;
}

namespace {

// How many parts are named `prefix` followed by a number and ".xml".
int CountParts(const Entries& entries, const std::string& prefix)
{
    int count = 0;
    for (const auto& entry : entries) {
        const std::string& name = entry.first;
        // The length check asks for at least one character between prefix and ending:
        // "ppt/slides/slide1.xml" has 21, one more than the 16 of the prefix plus 4. The ending
        // keeps out .rels files.
        if (name.compare(0, prefix.size(), prefix) == 0 && name.size() > prefix.size() + 4 &&
            name.compare(name.size() - 4, 4, ".xml") == 0)
            ++count;
    }
    return count;
}

} // namespace

// Adds the slide and its notes page with their relationships, then enters both in the content
// types and the slide in the presentation. The entries must hold layout 1 and the notes master,
// which the new parts link to. Title and notes are put into the XML unescaped.
void AppendSlide(Entries& entries, const std::string& title, const std::vector<std::string>& notes)
{
    // The next number is the count plus 1, which relies on parts being numbered from 1 without
    // gaps. On the full fixture this gives slide5.xml with the id 305.
    const int slide = CountParts(entries, "ppt/slides/slide") + 1;
    const std::string number = std::to_string(slide);
    // Counted apart from the slides, as not every slide has notes: the full fixture has three
    // notes pages, so slide 5 gets notesSlide4.xml.
    const std::string notesNumber = std::to_string(CountParts(entries, "ppt/notesSlides/notesSlide") + 1);
    const std::string slidePart = "slides/slide" + number + ".xml";
    const std::string notesPart = "notesSlides/notesSlide" + notesNumber + ".xml";

    CTiming timing;
    const std::string step = timing.Click({timing.Effect({"clickEffect", "entr", 10, 3, 500})});
    entries.emplace_back("ppt/" + slidePart,
                         Slide("",
                               Shape(2, "Title 1", "<p:ph type=\"title\"/>", {title}) +
                                   Shape(3, "Content Placeholder 2", "<p:ph idx=\"1\"/>", {"Thank you"}),
                               "<p:transition spd=\"med\"><p:fade/></p:transition>" + timing.Timing(step)));
    entries.emplace_back(
        "ppt/slides/_rels/slide" + number + ".xml.rels",
        Relationships({{"slideLayout", "../slideLayouts/slideLayout1.xml"}, {"notesSlide", "../" + notesPart}}));
    entries.emplace_back("ppt/" + notesPart, NotesPage(notes));
    entries.emplace_back(
        "ppt/notesSlides/_rels/notesSlide" + notesNumber + ".xml.rels",
        Relationships({{"notesMaster", "../notesMasters/notesMaster1.xml"}, {"slide", "../" + slidePart}}));

    // Differs from the plain rId numbers that Relationships hands out, so it can't clash with
    // those already in the list.
    const std::string relationship = "rIdAdded" + number;
    // Each of these edits looks for a closing tag and puts it back behind the new text, so slides
    // added by repeated calls stay in order.
    Replace(entries, "[Content_Types].xml", "</Types>",
            "<Override PartName=\"/ppt/" + slidePart + "\" ContentType=\"" + kType +
                "slide+xml\"/><Override PartName=\"/ppt/" + notesPart + "\" ContentType=\"" + kType +
                "notesSlide+xml\"/></Types>");
    Replace(entries, "ppt/presentation.xml", "</p:sldIdLst>",
            "<p:sldId id=\"" + std::to_string(300 + slide) + "\" r:id=\"" + relationship + "\"/></p:sldIdLst>");
    Replace(entries, "ppt/_rels/presentation.xml.rels", "</Relationships>",
            "<Relationship Id=\"" + relationship + "\" Type=\"" + kRel + "slide\" Target=\"" + slidePart +
                "\"/></Relationships>");
}

// A replaced entry keeps its place in the list, and so in the written zip; a new one goes to the
// end.
void Put(Entries& entries, const std::string& name, const std::string& bytes)
{
    for (auto& entry : entries) {
        if (entry.first == name) {
            entry.second = bytes;
            return;
        }
    }
    entries.emplace_back(name, bytes);
}

// Does nothing when the name is missing. It returns right after the erase, which makes the
// iterator invalid, so at most one entry goes.
void Remove(Entries& entries, const std::string& name)
{
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->first == name) {
            entries.erase(it);
            return;
        }
    }
}

// Only the first match changes, so `from` must be long enough to pick out the right place. A
// missing entry throws as well, so a test can't go on with an edit that never happened.
void Replace(Entries& entries, const std::string& name, const std::string& from, const std::string& to)
{
    for (auto& entry : entries) {
        if (entry.first != name)
            continue;
        const std::size_t at = entry.second.find(from);
        if (at == std::string::npos)
            throw std::logic_error("no " + from + " in " + name);
        entry.second.replace(at, from.size(), to);
        return;
    }
    throw std::logic_error("no entry " + name);
}

void WriteZip(const std::filesystem::path& path, const Entries& entries)
{
    int code = 0;
    // Creates the file or empties an existing one, so no old entries survive.
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip)
        throw std::runtime_error("cannot create " + path.string());
    for (const auto& entry : entries) {
        // The 0 leaves the bytes in the caller's hands: libzip only keeps a pointer and reads them
        // in zip_close, so `entries` must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(zip, entry.second.data(), entry.second.size(), 0);
        if (!source || zip_file_add(zip, entry.first.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // The archive takes over the source only when adding succeeds, so after a failure it
            // has to be freed here. A name that occurs twice in `entries` also ends here, because
            // overwriting wasn't asked for.
            zip_source_free(source);
            zip_discard(zip);
            throw std::runtime_error("cannot add " + entry.first);
        }
    }
    // The file is written at this point, so errors such as a full disk show up here. A failed
    // close leaves the archive open, and discarding it frees it.
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::map<std::string, std::string> ReadZip(const std::filesystem::path& path)
{
    std::map<std::string, std::string> entries;
    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!zip)
        throw std::runtime_error("cannot open " + path.string());
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat);
        // Sized from the directory's uncompressed length so that one read fetches the whole entry;
        // a shorter read counts as an error, while an empty entry passes with 0 bytes.
        std::string bytes(static_cast<std::size_t>(stat.size), '\0');
        zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        if (!file || zip_fread(file, bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size())) {
            if (file)
                zip_fclose(file);
            zip_discard(zip);
            throw std::runtime_error("cannot read " + std::string(stat.name));
        }
        zip_fclose(file);
        // The map sorts by name, so the order in the file is lost.
        entries[stat.name] = bytes;
    }
    // Nothing was changed, so the archive is dropped without writing.
    zip_discard(zip);
    return entries;
}

} // namespace fixture
