#pragma once

// The document functions of the stored narration over the generated records
// (<PresentationInfo.hxx>, from PresentationInfo.xsd). Use these, never the
// generated presentationParse overloads that take a stream, a file or a URI:
// those run a parser of their own that accepts DTDs and external entities, and
// the document comes with the presentation from outside.

#include <PresentationInfo.hxx>

#include <iosfwd>
#include <memory>
#include <string>

namespace libpresentation::xml {

/// Reads a document. Child elements count in any order; elements of other
/// names or in a namespace are ignored anywhere, and a repeated single element
/// is read (so its own faults fail the read) and then dropped. A DOCTYPE fails
/// the read; nothing is ever validated or fetched, whatever `flags` and
/// `properties` say. A number attribute with no number in it reads as 0, a
/// `par` that is not a positive finite number and a NaN `volume` as 1.0.
/// Throws the runtime's exceptions (all xsd::cxx::tree::exception<wchar_t>).
/// Initialises Xerces for the call unless `flags` has dont_initialize;
/// keep_dom is honoured only with dont_initialize, as the tree needs Xerces.
std::unique_ptr<presentationCT> presentation(std::istream& input, xml_schema::flags flags = 0,
                                             const xml_schema::properties& properties = xml_schema::properties());

/// Writes the whole document as `encoding`, pretty-printed, with the XML
/// declaration unless `flags` has no_xml_declaration. Throws
/// xsd::cxx::tree::serialization<wchar_t> when the serialiser fails.
void presentationWrite(std::ostream& output, const presentationCT& record,
                       const xml_schema::namespace_infomap& map = xml_schema::namespace_infomap(),
                       const std::wstring& encoding = L"UTF-8", xml_schema::flags flags = 0);

} // namespace libpresentation::xml
