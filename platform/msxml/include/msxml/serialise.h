#pragma once

// The DOM's text form of a node. No white space is added, except a line feed
// between the document's own children (declaration, comments, root element). `>` is escaped in text
// and attribute values alike, so "><" occurs only between markup; tab, line feed
// and carriage return in attribute values, and carriage return in text, are
// written as character references so that they read back unchanged. Namespace
// declarations that the tree needs but does not hold as attributes are added.

#include <msxml/attribute_order.h>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMNode.hpp>

#include <string>

namespace msxml {

/// Attributes are written in `order`.
std::wstring Serialise(const xercesc::DOMNode* node, const AttributeOrder& order);

/// The encoding that the document's declaration names; "UTF-8" without one.
std::wstring DeclaredEncoding(const xercesc::DOMDocument* document);

} // namespace msxml
