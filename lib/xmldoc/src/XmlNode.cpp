#include <xmldoc/XmlNode.h>

#include <xmldoc/XmlAttributeMap.h>
#include <xmldoc/XmlCDataSection.h>
#include <xmldoc/XmlException.h>

#include <algorithm>
#include <vector>

namespace xmldoc {

class CXmlNode::CImpl {
public:
    explicit CImpl(const std::wstring& name) : name(name), attributes(new CXmlAttributeMap()) { children.reserve(16); }

    std::wstring name;
    boost::shared_ptr<CXmlAttributeMap> attributes;
    std::vector<boost::shared_ptr<CXmlNode>> children;
    boost::shared_ptr<CXmlCDataSection> cdata;
    std::wstring text;
    std::wstring namespaceUri;
};

CXmlNode::CXmlNode(const std::wstring& name) : m_impl(std::make_unique<CImpl>(name)) {}

CXmlNode::~CXmlNode() = default;

const std::wstring& CXmlNode::GetName() const
{
    return m_impl->name;
}

unsigned CXmlNode::GetChildCount() const
{
    return static_cast<unsigned>(m_impl->children.size());
}

boost::shared_ptr<CXmlNode> CXmlNode::GetChild(unsigned index) const
{
    return m_impl->children.at(index);
}

boost::shared_ptr<CXmlNode> CXmlNode::AddChild(const boost::shared_ptr<CXmlNode>& child)
{
    m_impl->children.push_back(child);
    return child;
}

void CXmlNode::RemoveChild(const boost::shared_ptr<CXmlNode>& child)
{
    auto& children = m_impl->children;
    const auto found = std::find(children.begin(), children.end(), child);
    if (found != children.end())
        children.erase(found);
}

boost::shared_ptr<CXmlAttributeMap> CXmlNode::GetAttributes() const
{
    return m_impl->attributes;
}

boost::shared_ptr<CXmlCDataSection> CXmlNode::AddCDataSection(const std::wstring& text)
{
    if (m_impl->cdata)
        throw CXmlException(L"Only one CDATA node is supported");
    m_impl->cdata.reset(new CXmlCDataSection(text));
    return m_impl->cdata;
}

boost::shared_ptr<CXmlCDataSection> CXmlNode::GetCDataSection() const
{
    return m_impl->cdata;
}

const std::wstring& CXmlNode::GetText() const
{
    return m_impl->text;
}

void CXmlNode::SetText(const std::wstring& text)
{
    m_impl->text = text;
}

const std::wstring& CXmlNode::GetNamespaceUri() const
{
    return m_impl->namespaceUri;
}

void CXmlNode::SetNamespaceUri(const std::wstring& namespaceUri)
{
    m_impl->namespaceUri = namespaceUri;
}

} // namespace xmldoc
