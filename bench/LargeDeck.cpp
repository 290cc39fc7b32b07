/*
 * Grows a presentation package in memory and writes it out as one zip. Each added slide is a copy
 * of the first slide's parts under new names, with its relationship parts rewritten to point at
 * its own notes and tags. The package is consistent only once the content types, the slide list
 * and the presentation's relationships name the new parts too, so those three are extended before
 * the write.
 */
#include "LargeDeck.h"

#include <powerpoint_testing/pptx_fixture.h>

#include <stdexcept>
#include <string>

namespace bench {
namespace {

const std::string kType = "application/vnd.openxmlformats-officedocument.presentationml.";
const std::string kRelationship = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Returns a reference into the entries, the first match if a name occurs twice; a missing name
// throws.
const std::string& Entry(const fixture::Entries& entries, const std::string& name)
{
    for (const auto& entry : entries) {
        if (entry.first == name)
            return entry.second;
    }
    throw std::logic_error("the fixture has no " + name);
}

void Replace(std::string& text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so a replacement containing `from` is not
    // replaced again. `from` must not be empty, or it would match without end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Puts `addition` in front of the last `before` of the entry.
void InsertBefore(fixture::Entries& entries, const std::string& name, const std::string& before,
                  const std::string& addition)
{
    std::string text = Entry(entries, name);
    const std::size_t at = text.rfind(before);
    if (at == std::string::npos)
        throw std::logic_error(name + " has no " + before);
    text.insert(at, addition);
    fixture::Put(entries, name, text);
}

} // namespace

void WriteLargeDeck(const std::filesystem::path& path, int slides)
{
    fixture::Entries parts = fixture::Parts();
    // Copies, not references: appending to the parts below may move the entries.
    const std::string slide = Entry(parts, "ppt/slides/slide1.xml");
    const std::string notes = Entry(parts, "ppt/notesSlides/notesSlide1.xml");
    const std::string notesRelationships = Entry(parts, "ppt/notesSlides/_rels/notesSlide1.xml.rels");
    const std::string tags = Entry(parts, "ppt/tags/tag2.xml");
    std::string slideRelationships = Entry(parts, "ppt/slides/_rels/slide1.xml.rels");

    std::string types, list, relationships;
    // Numbers 1 to 4 are the fixture's own slides, so with `slides` at 4 nothing is added and the
    // three insertions are empty.
    for (int n = 5; n <= slides; ++n) {
        const std::string number = std::to_string(n);
        const std::string slidePart = "ppt/slides/slide" + number + ".xml";
        const std::string notesPart = "ppt/notesSlides/notesSlide" + number + ".xml";
        // Slide 1 goes with tag2, so slide n takes tag n + 1: slide 5 gets tag6.xml.
        const std::string tagsPart = "ppt/tags/tag" + std::to_string(n + 1) + ".xml";
        std::string ownRelationships = slideRelationships;
        Replace(ownRelationships, "notesSlide1.xml", "notesSlide" + number + ".xml");
        Replace(ownRelationships, "tag2.xml", "tag" + std::to_string(n + 1) + ".xml");
        std::string ownNotesRelationships = notesRelationships;
        Replace(ownNotesRelationships, "slide1.xml", "slide" + number + ".xml");
        parts.emplace_back(slidePart, slide);
        parts.emplace_back("ppt/slides/_rels/slide" + number + ".xml.rels", ownRelationships);
        parts.emplace_back(notesPart, notes);
        parts.emplace_back("ppt/notesSlides/_rels/notesSlide" + number + ".xml.rels", ownNotesRelationships);
        parts.emplace_back(tagsPart, tags);
        types += "<Override PartName=\"/" + slidePart + "\" ContentType=\"" + kType + "slide+xml\"/>" +
                 "<Override PartName=\"/" + notesPart + "\" ContentType=\"" + kType + "notesSlide+xml\"/>" +
                 "<Override PartName=\"/" + tagsPart + "\" ContentType=\"" + kType + "tags+xml\"/>";
        // The slide id must be unique in the presentation, and r:id must equal the relationship's
        // Id below: slide 5 has id 1005 and rIdBench5.
        list += "<p:sldId id=\"" + std::to_string(1000 + n) + "\" r:id=\"rIdBench" + number + "\"/>";
        // The target is relative to the ppt folder, unlike the part names above, which start at
        // the package root with a slash.
        relationships += "<Relationship Id=\"rIdBench" + number + "\" Type=\"" + kRelationship +
                         "slide\" Target=\"slides/slide" + number + ".xml\"/>";
    }
    InsertBefore(parts, "[Content_Types].xml", "</Types>", types);
    InsertBefore(parts, "ppt/presentation.xml", "</p:sldIdLst>", list);
    InsertBefore(parts, "ppt/_rels/presentation.xml.rels", "</Relationships>", relationships);
    fixture::WriteZip(path, parts);
}

} // namespace bench
