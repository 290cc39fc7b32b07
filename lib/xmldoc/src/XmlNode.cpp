/*
 * Keeps one element's state behind a private implementation object and hands out its parts by
 * shared pointer or reference, so changes made through them reach the node itself. Reading and
 * saving a document both work through these methods, recursing over the children by index.
 */
#include <xmldoc/XmlNode.h>

#include <xmldoc/XmlAttributeMap.h>
#include <xmldoc/XmlCDataSection.h>
#include <xmldoc/XmlException.h>

#include <algorithm>
#include <vector>

namespace xmldoc {

class CXmlNode::CImpl {
public:
    // The map is created with the node, so GetAttributes never returns an empty pointer and
    // callers use it unchecked.
    explicit CImpl(const std::wstring& name) : name(name), attributes(new CXmlAttributeMap()) { children.reserve(16); }

    std::wstring name;
    boost::shared_ptr<CXmlAttributeMap> attributes;
    std::vector<boost::shared_ptr<CXmlNode>> children;
    boost::shared_ptr<CXmlCDataSection> cdata;
    std::wstring text;
    std::wstring namespaceUri;
};

CXmlNode::CXmlNode(const std::wstring& name) : impl_(std::make_unique<CImpl>(name)) {}

CXmlNode::~CXmlNode() = default;

const std::wstring& CXmlNode::GetName() const
{
    return impl_->name;
}

unsigned CXmlNode::GetChildCount() const
{
    return static_cast<unsigned>(impl_->children.size());
}

boost::shared_ptr<CXmlNode> CXmlNode::GetChild(unsigned index) const
{
    return impl_->children.at(index);
}

// The pointer is stored as given. It must not be empty, and the child must not contain this node,
// since saving dereferences and descends into every child.
boost::shared_ptr<CXmlNode> CXmlNode::AddChild(const boost::shared_ptr<CXmlNode>& child)
{
    impl_->children.push_back(child);
    return child;
}

void CXmlNode::RemoveChild(const boost::shared_ptr<CXmlNode>& child)
{
    auto& children = impl_->children;
    // Compares pointers, not content, and stops at the first match: removing a from [a, b, a]
    // leaves [b, a].
    const auto found = std::find(children.begin(), children.end(), child);
    if (found != children.end())
        children.erase(found);
}

boost::shared_ptr<CXmlAttributeMap> CXmlNode::GetAttributes() const
{
    return impl_->attributes;
}

boost::shared_ptr<CXmlCDataSection> CXmlNode::AddCDataSection(const std::wstring& text)
{
    // Checked before anything is built, so the first section survives the throw.
    if (impl_->cdata)
        throw CXmlException(L"Only one CDATA node is supported");
    impl_->cdata.reset(new CXmlCDataSection(text));
    return impl_->cdata;
}

boost::shared_ptr<CXmlCDataSection> CXmlNode::GetCDataSection() const
{
    return impl_->cdata;
}

const std::wstring& CXmlNode::GetText() const
{
    return impl_->text;
}

// Replaces the whole text and does not append.
void CXmlNode::SetText(const std::wstring& text)
{
    impl_->text = text;
}

const std::wstring& CXmlNode::GetNamespaceUri() const
{
    return impl_->namespaceUri;
}

void CXmlNode::SetNamespaceUri(const std::wstring& namespaceUri)
{
    impl_->namespaceUri = namespaceUri;
}

} // namespace xmldoc
