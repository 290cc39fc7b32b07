#pragma once

// The XML and zip layer under the .pptx reader and writer: the package's
// entries (libzip), its parts parsed hardened (Xerces-C), part names and
// relationships, and small DOM helpers that know markup compatibility.

#include <msxml/attribute_order.h>
#include <msxml/xmlch.h>
#include <win32/error.h>

#include <xercesc/dom/DOM.hpp>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct zip;

namespace ppt::pptx {

using xercesc::DOMDocument;
using xercesc::DOMElement;

/// Why a package cannot be read or written; the text is for people.
struct SPackageError {
    std::wstring message;
    HRESULT code;
};
/// Throws SPackageError; E_NOTIMPL marks a change this writer cannot save yet.
[[noreturn]] void Fail(const std::wstring& message, HRESULT code = E_FAIL);
/// The wide form of a part or entry name (UTF-8).
std::wstring Wide(const std::string& text);
/// A part's name for messages: quoted, with its leading slash.
std::wstring PartLabel(const std::string& entry);

// Limits against hostile packages: a part we parse may not be larger, nor the
// package hold more entries, nor all parts read from one package together be
// larger (a package of many parts near the part limit is a bomb too). How deep elements may nest is the hardened
// parser's limit (msxml::kMaxElementDepth).
constexpr std::size_t kMaxPartBytes = std::size_t{32} << 20;
constexpr std::size_t kMaxEntries = 65535;
constexpr std::size_t kMaxPackageReadBytes = std::size_t{512} << 20;

namespace ns {
constexpr const wchar_t* kP = L"http://schemas.openxmlformats.org/presentationml/2006/main";
constexpr const wchar_t* kA = L"http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const wchar_t* kR = L"http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const wchar_t* kMc = L"http://schemas.openxmlformats.org/markup-compatibility/2006";
constexpr const wchar_t* kP14 = L"http://schemas.microsoft.com/office/powerpoint/2010/main";
constexpr const wchar_t* kP15 = L"http://schemas.microsoft.com/office/powerpoint/2012/main";
constexpr const wchar_t* kRelationships = L"http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const wchar_t* kContentTypes = L"http://schemas.openxmlformats.org/package/2006/content-types";
constexpr const wchar_t* kXmlns = L"http://www.w3.org/2000/xmlns/";
} // namespace ns

namespace rel {
constexpr const wchar_t* kOfficeDocument =
    L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
constexpr const wchar_t* kSlide = L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide";
constexpr const wchar_t* kSlideLayout =
    L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideLayout";
constexpr const wchar_t* kSlideMaster =
    L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideMaster";
constexpr const wchar_t* kNotesSlide =
    L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/notesSlide";
constexpr const wchar_t* kNotesMaster =
    L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/notesMaster";
constexpr const wchar_t* kTags = L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/tags";
constexpr const wchar_t* kTheme = L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme";
} // namespace rel

struct DocumentDeleter {
    void operator()(DOMDocument* document) const { document->release(); }
};
using DocumentPtr = std::unique_ptr<DOMDocument, DocumentDeleter>;

/// Parses one part with DTDs refused and the limits above, `parser` noting its
/// attributes' order; throws SPackageError naming `part`.
DocumentPtr ParsePart(const std::string& bytes, const std::string& part, msxml::OrderedParser& parser);
/// A new document whose root is `qualifiedName` in `uri`.
DocumentPtr NewDocument(const wchar_t* uri, const wchar_t* qualifiedName);
/// The part's bytes: UTF-8 with a standalone declaration, as packages carry
/// them, attributes in the order they were read. Throws when a text holds a
/// character XML cannot carry.
std::string WritePart(const DOMDocument& document, const std::string& part, const msxml::AttributeOrder& order);

/// The zip entries of a package. Opening refuses entries whose names leave the
/// package (absolute, "..", drive or backslash forms).
class CZipReader {
public:
    explicit CZipReader(const std::string& path, std::size_t readLimit = kMaxPackageReadBytes);
    ~CZipReader();
    CZipReader(const CZipReader&) = delete;
    CZipReader& operator=(const CZipReader&) = delete;

    const std::vector<std::string>& Names() const { return names_; }
    bool Has(const std::string& name) const;
    /// The entry's bytes; throws for a missing entry, one beyond kMaxPartBytes,
    /// or when the reads of this package together go beyond `readLimit`.
    std::string Read(const std::string& name) const;

private:
    ::zip* zip_;
    std::vector<std::string> names_;
    std::size_t readLimit_;
    mutable std::size_t bytesRead_ = 0;
};

/// Replaces and adds entries of the package at `path`; the package is written
/// to a new file beside it that then replaces it, so a failure leaves it intact.
/// Every entry not named is copied as it was.
void WriteEntries(const std::string& path, const std::map<std::string, std::string>& entries);

/// The entry name of a relationship target seen from `source` (an entry name);
/// throws for a target that leaves the package.
std::string ResolveTarget(const std::string& source, const std::wstring& target);
/// The relative target that reaches entry `to` from entry `from`.
std::wstring RelativeTarget(const std::string& from, const std::string& to);
/// The entry that holds the relationships of `part`.
std::string RelationshipsOf(const std::string& part);

// DOM helpers. Element lists see through mc:AlternateContent: in place of it
// stand the children of its first choice whose requirements are understood
// (the 2010 and 2012 PowerPoint extensions), or of its fallback.
bool Is(const DOMElement* element, const wchar_t* uri, const wchar_t* local);
std::vector<DOMElement*> Children(const DOMElement* parent);
std::vector<DOMElement*> Children(const DOMElement* parent, const wchar_t* uri, const wchar_t* local);
DOMElement* Child(const DOMElement* parent, const wchar_t* uri, const wchar_t* local);
/// The branch of an mc:AlternateContent that counts, or null.
DOMElement* ChosenBranch(const DOMElement* alternate);
/// An attribute without namespace; empty when absent.
std::wstring Attribute(const DOMElement* element, const wchar_t* name);
std::wstring Attribute(const DOMElement* element, const wchar_t* uri, const wchar_t* local);
bool HasAttribute(const DOMElement* element, const wchar_t* name);
void SetAttribute(DOMElement* element, const wchar_t* name, const std::wstring& value);
void RemoveAttribute(DOMElement* element, const wchar_t* name);
DOMElement* NewElement(DOMDocument* document, const wchar_t* uri, const wchar_t* qualifiedName);
/// A whole number in an attribute, or `fallback` when absent or not a number.
long long Number(const std::wstring& text, long long fallback);
/// The text of an element's text children.
std::wstring TextContent(const DOMElement* element);
void SetTextContent(DOMElement* element, const std::wstring& text);

} // namespace ppt::pptx
