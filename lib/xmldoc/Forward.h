/*
 * Names the model's classes so that headers can hold pointers to them without including their
 * definitions.
 */
#pragma once

namespace xmldoc {

class CXmlAttributeMap;
class CXmlCDataSection;
class CXmlDocument;
class CXmlException;
class CXmlNode;

} // namespace xmldoc
