#pragma once

// Input for the schema bindings' readers: the document tree of a byte stream,
// parsed by the hardened parser with the settings the bindings expect. Hand it
// to a generated reader's DOM overload with xml_schema::flags::dont_initialize
// and own_dom, inside a msxml::XercesScope.

#include <xercesc/dom/DOMDocument.hpp>

// The bindings are generated for C++11, where the runtime's owning pointers are
// std::unique_ptr.
#ifndef XSD_CXX11
#define XSD_CXX11
#endif

#include <xsd/cxx/xml/dom/auto-ptr.hxx>

#include <istream>
#include <string>

namespace msxml {

/// Parses `input` (encoding from its declaration or byte-order mark); comments
/// are dropped, CDATA sections and text stay as they are. Every error and fatal
/// error is collected and thrown as xsd::cxx::tree::parsing<wchar_t>; elements
/// nested deeper than kMaxElementDepth, an exception of the parser's own and a
/// document without a root element are such errors too.
xsd::cxx::xml::dom::unique_ptr<xercesc::DOMDocument> ParseForBindings(std::istream& input,
                                                                      const std::wstring& systemId);

} // namespace msxml
