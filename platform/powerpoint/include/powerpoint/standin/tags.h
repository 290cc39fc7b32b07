#pragma once

// Named texts of presentations and slides.

#include <powerpoint/standin/object.h>

#include <string>
#include <utility>
#include <vector>

namespace ppt {

/// Named texts. Names are kept in upper case and compared without regard to case.
class CTags : public CObject<PowerPoint::Tags> {
public:
    explicit CTags(StatePtr state) : CObject(std::move(state)) {}

    void Set(const std::wstring& name, const std::wstring& value);
    /// The value, empty when there is no such tag.
    std::wstring Get(const std::wstring& name) const;
    bool Has(const std::wstring& name) const;
    std::size_t size() const { return items_.size(); }
    void CopyFrom(const CTags& other) { items_ = other.items_; }
    /// Names (upper case) and values, in the order they were added.
    const std::vector<std::pair<std::wstring, std::wstring>>& Items() const { return items_; }
    /// What the last Add received: whether its value came as a null BSTR.
    bool lastValueWasNull = false;

    HRESULT get_Count(LONG* count) override;
    HRESULT Item(BSTR name, BSTR* value) override;
    HRESULT Add(BSTR name, BSTR value) override;
    HRESULT Delete(BSTR name) override;
    HRESULT Name(LONG index, BSTR* name) override;
    HRESULT Value(LONG index, BSTR* value) override;

private:
    std::vector<std::pair<std::wstring, std::wstring>> items_;
};

} // namespace ppt
