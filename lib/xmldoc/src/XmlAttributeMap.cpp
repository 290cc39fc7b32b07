/*
 * Holds an element's attributes in a vector that is searched from the front, which preserves their
 * order. Lookup goes by name alone while storing goes by name and namespace URI, so "k" under two
 * URIs makes two entries and GetValue finds the earlier.
 */
#include <xmldoc/XmlAttributeMap.h>

#include <vector>

namespace xmldoc {

class CXmlAttributeMap::CImpl {
public:
    CImpl() { attributes.reserve(8); }
    std::vector<SAttribute> attributes;
};

CXmlAttributeMap::CXmlAttributeMap() : impl_(new CImpl()) {}

CXmlAttributeMap::~CXmlAttributeMap() = default;

bool CXmlAttributeMap::GetValue(const std::wstring& name, std::wstring& value) const
{
    for (const SAttribute& attribute : impl_->attributes) {
        if (attribute.name == name) {
            value = attribute.value;
            return true;
        }
    }
    return false;
}

void CXmlAttributeMap::SetAttribute(const std::wstring& name, const std::wstring& value,
                                    const std::wstring& namespaceUri)
{
    for (SAttribute& attribute : impl_->attributes) {
        if (attribute.name == name && attribute.namespaceUri == namespaceUri) {
            attribute.value = value;
            return;
        }
    }
    impl_->attributes.push_back(SAttribute{name, value, namespaceUri});
}

std::size_t CXmlAttributeMap::GetCount() const
{
    return impl_->attributes.size();
}

// The reference points into the vector, so a SetAttribute that appends may invalidate it.
const CXmlAttributeMap::SAttribute& CXmlAttributeMap::GetAttribute(std::size_t index) const
{
    return impl_->attributes.at(index);
}

} // namespace xmldoc
