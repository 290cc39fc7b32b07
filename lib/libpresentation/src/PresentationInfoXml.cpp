#include "PresentationInfoXml.h"

#include <msxml/xerces.h>
#include <msxml/xsd_input.h>

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/util/XMLString.hpp>

#include <cmath>
#include <optional>
#include <vector>

namespace libpresentation::xml {

namespace {

// The generated readers take the members of a type in one pass and stop at the
// first element they do not expect: an unknown element, a repeated single
// member, or a member out of the writer's order (for a track, anything before
// `file` and the track kind's own elements before `trim`). Stored documents may
// hold all of these, so before the generated readers see the tree every element
// is put into the writer's form by the rules below.

const xml_schema::flags kReadFlags =
    xml_schema::flags::dont_initialize | xml_schema::flags::own_dom | xml_schema::flags::dont_validate;

struct Rules;

using ReadRecord = void (*)(const xercesc::DOMElement& element);

/// A repeated single member is read like the first, so that its faults fail the
/// document, and then dropped.
template <typename Record>
void ReadAndDrop(const xercesc::DOMElement& element)
{
    Record record(element, kReadFlags);
}

struct Child {
    const char16_t* name;
    bool sequence;
    const Rules& rules;
    ReadRecord read;
};

struct Number {
    const char16_t* name;
    bool real;
};

struct Rules {
    /// The attributes that hold numbers.
    std::vector<Number> numbers;
    /// The child elements in the writer's order.
    std::vector<Child> children;
};

const Rules& PresentationRules()
{
    static const Rules slide{{{u"duration", false}, {u"transitionDuration", false}}, {}};
    static const Rules slides{{}, {{u"slide", true, slide, nullptr}}};
    static const Rules path{{}, {}};
    static const Rules file{{{u"size", false}}, {{u"path", false, path, &ReadAndDrop<pathCT>}}};
    static const Rules trim{{{u"start", false}, {u"end", false}}, {}};
    static const Rules audio{{{u"channels", false}, {u"sampleRate", false}}, {}};
    static const Rules video{{{u"par", true}, {u"width", false}, {u"height", false}}, {}};
    static const Rules crop{{{u"left", false}, {u"top", false}, {u"right", false}, {u"bottom", false}}, {}};
    static const std::vector<Number> trackNumbers{
        {u"volume", true}, {u"startTime", false}, {u"duration", false}, {u"stepIndex", false}};
    static const Rules audioTrack{trackNumbers,
                                  {{u"file", false, file, &ReadAndDrop<fileCT>},
                                   {u"trim", false, trim, &ReadAndDrop<trimCT>},
                                   {u"audio", false, audio, &ReadAndDrop<audioCT>}}};
    static const Rules videoTrack{trackNumbers,
                                  {{u"file", false, file, &ReadAndDrop<fileCT>},
                                   {u"trim", false, trim, &ReadAndDrop<trimCT>},
                                   {u"video", false, video, &ReadAndDrop<videoCT>},
                                   {u"audio", false, audio, &ReadAndDrop<audioCT>},
                                   {u"crop", false, crop, &ReadAndDrop<cropCT>}}};
    static const Rules audioTracks{{}, {{u"audioTrack", true, audioTrack, nullptr}}};
    static const Rules videoTracks{{}, {{u"videoTrack", true, videoTrack, nullptr}}};
    static const Rules narration{{},
                                 {{u"audioTracks", false, audioTracks, &ReadAndDrop<audioTracksCT>},
                                  {u"videoTracks", false, videoTracks, &ReadAndDrop<videoTracksCT>}}};
    static const Rules presentation{{},
                                    {{u"slides", false, slides, &ReadAndDrop<slidesCT>},
                                     {u"narration", false, narration, &ReadAndDrop<narrationCT>}}};
    return presentation;
}

bool IsXmlSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The runtime reads numbers by stream extraction, which leaves the value unset
// when an unsigned number's text does not start with a digit or '+', or a
// double's text is white space alone. Such a text reads as 0 instead.
void ZeroTextsWithoutNumbers(xercesc::DOMElement& element, const Rules& rules)
{
    for (const Number& number : rules.numbers) {
        xercesc::DOMAttr* attribute = element.getAttributeNodeNS(nullptr, number.name);
        if (!attribute)
            continue;
        const XMLCh* value = attribute->getValue();
        while (*value && IsXmlSpace(*value))
            ++value;
        const bool readable = number.real ? *value != 0 : (*value >= u'0' && *value <= u'9') || *value == u'+';
        if (!readable)
            attribute->setValue(u"0");
    }
}

const Child* FindChild(const xercesc::DOMNode& node, const Rules& rules)
{
    if (node.getNodeType() != xercesc::DOMNode::ELEMENT_NODE || node.getNamespaceURI())
        return nullptr;
    for (const Child& child : rules.children)
        if (xercesc::XMLString::equals(node.getLocalName(), child.name))
            return &child;
    return nullptr;
}

void Normalise(xercesc::DOMElement& element, const Rules& rules)
{
    ZeroTextsWithoutNumbers(element, rules);
    std::vector<std::vector<xercesc::DOMElement*>> kept(rules.children.size());
    xercesc::DOMNode* node = element.getFirstChild();
    while (node) {
        xercesc::DOMNode* next = node->getNextSibling();
        element.removeChild(node);
        if (const Child* child = FindChild(*node, rules)) {
            auto& members = kept[child - rules.children.data()];
            auto* childElement = static_cast<xercesc::DOMElement*>(node);
            Normalise(*childElement, child->rules);
            if (child->sequence || members.empty()) {
                members.push_back(childElement);
                node = next;
                continue;
            }
            child->read(*childElement);
        }
        // Text, comments, processing instructions, unknown and repeated elements.
        node->release();
        node = next;
    }
    for (const auto& members : kept)
        for (xercesc::DOMElement* member : members)
            element.appendChild(member);
}

void NormaliseDocument(xercesc::DOMDocument& document)
{
    xercesc::DOMElement* root = document.getDocumentElement();
    // Another root is left to the generated reader, which reports it.
    if (root && !root->getNamespaceURI() && xercesc::XMLString::equals(root->getLocalName(), u"presentation"))
        Normalise(*root, PresentationRules());
}

bool IsPositiveFinite(double value)
{
    return std::isfinite(value) && value > 0.0;
}

// A pixel shape of 0, below 0 or not finite, or a volume that is not a number,
// would reach every later computation of the track; 1.0 is the neutral value.
void ReplaceUnusableFactors(presentationCT& record)
{
    if (!record.narration())
        return;
    narrationCT& narration = *record.narration();
    if (narration.audioTracks())
        for (audioTrackCT& track : narration.audioTracks()->audioTrack())
            if (std::isnan(static_cast<double>(track.volume())))
                track.volume(1.0);
    if (narration.videoTracks()) {
        for (videoTrackCT& track : narration.videoTracks()->videoTrack()) {
            if (std::isnan(static_cast<double>(track.volume())))
                track.volume(1.0);
            if (track.video().par() && !IsPositiveFinite(*track.video().par()))
                track.video().par(1.0);
        }
    }
}

} // namespace

std::unique_ptr<presentationCT> presentation(std::istream& input, xml_schema::flags flags,
                                             const xml_schema::properties&)
{
    std::optional<msxml::XercesScope> xerces;
    if (!(flags & xml_schema::flags::dont_initialize))
        xerces.emplace();
    xml_schema::flags readFlags = kReadFlags;
    if ((flags & xml_schema::flags::keep_dom) && !xerces)
        readFlags = readFlags | xml_schema::flags::keep_dom;

    auto document = msxml::ParseForBindings(input, std::wstring());
    NormaliseDocument(*document);
    std::unique_ptr<presentationCT> record = presentationParse(std::move(document), readFlags);
    ReplaceUnusableFactors(*record);
    return record;
}

void presentationWrite(std::ostream& output, const presentationCT& record, const xml_schema::namespace_infomap& map,
                       const std::wstring& encoding, xml_schema::flags flags)
{
    std::optional<msxml::XercesScope> xerces;
    if (!(flags & xml_schema::flags::dont_initialize))
        xerces.emplace();
    presentationSerialize(output, record, map, encoding, flags | xml_schema::flags::dont_initialize);
}

} // namespace libpresentation::xml
