/*
 * Keeps a ribbon gallery whose items are addressed by string id, while the base class knows only a
 * flat index. Each group holds an image strip, a map from id to position in that strip and a map
 * of tooltips by position. Changes go into the groups first, and Rebuild then refills the base
 * gallery from them. The AddItem overload that takes a picture leaves the rebuild to its caller,
 * so many items can be added and shown with a single Rebuild.
 */
#include <libribbon/MFCRibbonGalleryEx.h>

#include <mfc/ribbon_cmd_ui.h>

#include <algorithm>
#include <vector>

namespace libribbon {

IMPLEMENT_DYNCREATE(CMFCRibbonGalleryEx, CMFCRibbonGallery)

namespace {

/// A fully transparent 32-bit picture of the size; the caller deletes it.
HBITMAP BlankPicture(CSize size)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size.cx;
    // A negative height makes the rows run from top to bottom.
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // The memory of a new section starts as zeros, so the alpha is 0 in every pixel without any
    // drawing. An empty size gives null.
    return size.cx > 0 && size.cy > 0 ? ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
}

} // namespace

CMFCRibbonGalleryEx::CMFCRibbonGalleryEx() = default;

CMFCRibbonGalleryEx::CMFCRibbonGalleryEx(UINT id, LPCWSTR text, int smallImageIndex, int largeImageIndex)
    : CMFCRibbonControlImpl<CMFCRibbonGallery>(id, text, smallImageIndex, largeImageIndex)
{
}

CMFCRibbonGalleryEx::Found CMFCRibbonGalleryEx::Find(const std::wstring& id) const
{
    for (size_t i = 0; i < groups_.size(); ++i) {
        // Ids are looked up group by group, and one that is mapped to -1 counts as not found.
        const auto found = groups_[i].images->indexById.find(id);
        if (found != groups_[i].images->indexById.end() && found->second != -1)
            return Found{const_cast<Group*>(&groups_[i]), i, found->second};
    }
    return Found{};
}

int CMFCRibbonGalleryEx::GetGlobalIndex(const std::wstring& id) const
{
    const Found found = Find(id);
    if (!found.group)
        return -1;
    int index = found.localIndex;
    // The flat index is the position in the strip plus the image counts of the groups before it.
    // With groups of 4, 2 and 5 images, position 3 in the third group gives 3 + 4 + 2 = 9.
    for (size_t i = 0; i < found.groupIndex; ++i)
        index += groups_[i].images->images.GetCount();
    return index;
}

void CMFCRibbonGalleryEx::Rebuild()
{
    Clear();
    for (const Group& group : groups_) {
        CGroupImages& images = *group.images;
        // Taken before the group is added, so it is the flat index of the group's first image.
        // With 6 icons already present, local 2 becomes item 8.
        const int first = GetIconCount();
        AddGroup(group.name.c_str(), images.images);
        for (int local = 0; local < images.images.GetCount(); ++local) {
            const auto tip = images.toolTipByIndex.find(local);
            CMFCRibbonGallery::SetItemToolTip(first + local,
                                              tip == images.toolTipByIndex.end() ? L"" : tip->second.c_str());
        }
    }
    Redraw();
}

bool CMFCRibbonGalleryEx::AddItem(const std::wstring& id, const std::wstring& group, HBITMAP image)
{
    // An id must be unique across all groups, not just within the named one, because lookups by id
    // carry no group.
    if (Find(id).group)
        return false;
    auto named = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) { return g.name == group; });
    if (named == groups_.end()) {
        auto images = std::make_shared<CGroupImages>();
        images->name = group;
        images->images.SetImageSize(itemSize_);
        groups_.push_back(Group{group, images});
        named = groups_.end() - 1;
    }
    const int index = named->images->images.AddImage(image, TRUE);
    if (index < 0)
        return false;
    named->images->indexById[id] = index;
    return true;
}

bool CMFCRibbonGalleryEx::AddItem(const std::wstring& id, const std::wstring& group)
{
    // The blank has the current item size, so that the strip's cells stay
    // one per item whatever size the items have.
    HBITMAP blank = BlankPicture(itemSize_);
    if (!blank)
        return false;
    const bool added = AddItem(id, group, blank);
    ::DeleteObject(blank);
    if (!added)
        return false;
    Rebuild();
    return true;
}

bool CMFCRibbonGalleryEx::SetItemImage(const std::wstring& id, HBITMAP image)
{
    const Found found = Find(id);
    if (!found.group || !found.group->images->images.UpdateImage(found.localIndex, image))
        return false;
    Rebuild();
    return true;
}

bool CMFCRibbonGalleryEx::SetItemToolTip(const std::wstring& id, const std::wstring& text)
{
    const Found found = Find(id);
    if (!found.group)
        return false;
    found.group->images->toolTipByIndex[found.localIndex] = text;
    Rebuild();
    return true;
}

bool CMFCRibbonGalleryEx::RemoveItem(const std::wstring& id)
{
    const Found found = Find(id);
    if (!found.group)
        return false;
    CGroupImages& images = *found.group->images;
    // The last image takes its group with it, so no empty group stays in the gallery. After the
    // erase, neither images nor found.group may be used.
    if (images.images.GetCount() <= 1) {
        groups_.erase(groups_.begin() + static_cast<std::ptrdiff_t>(found.groupIndex));
        Rebuild();
        return true;
    }
    // The maps are changed only once the strip has lost the image, so a failed delete leaves all
    // three in step.
    if (!images.images.DeleteImage(found.localIndex))
        return false;
    images.indexById.erase(id);
    images.toolTipByIndex.erase(found.localIndex);
    // The items after it move down one place, with their tooltips.
    for (auto& entry : images.indexById)
        if (entry.second > found.localIndex)
            --entry.second;
    // Map keys cannot be changed in place, so the tooltips move into a new map. After position 1
    // is removed, the keys 0, 2 and 3 become 0, 1 and 2.
    std::map<int, std::wstring> moved;
    for (auto& entry : images.toolTipByIndex)
        moved[entry.first > found.localIndex ? entry.first - 1 : entry.first] = std::move(entry.second);
    images.toolTipByIndex = std::move(moved);
    Rebuild();
    return true;
}

bool CMFCRibbonGalleryEx::SelectItem(const std::wstring& id)
{
    const int index = GetGlobalIndex(id);
    if (index < 0)
        return false;
    CMFCRibbonGallery::SelectItem(index);
    return true;
}

std::wstring CMFCRibbonGalleryEx::GetSelectedItemId() const
{
    // The reverse of GetGlobalIndex. With groups of 4 and 5 images, item 6 passes the first group
    // and becomes position 2 in the second.
    int index = GetSelectedItem();
    if (index < 0 || index >= GetIconCount())
        return std::wstring();
    for (const Group& group : groups_) {
        const int count = group.images->images.GetCount();
        if (index < count) {
            for (const auto& entry : group.images->indexById)
                if (entry.second == index)
                    return entry.first;
            return std::wstring();
        }
        index -= count;
    }
    return std::wstring();
}

void CMFCRibbonGalleryEx::SetButtonMode(bool buttonMode)
{
    CMFCRibbonGallery::SetButtonMode(buttonMode);
    // Applies the saved caption again, so that the mode switch cannot leave a different one.
    SetText(savedText_.c_str());
}

void CMFCRibbonGalleryEx::SetText(LPCWSTR text)
{
    CMFCRibbonGallery::SetText(text);
    savedText_ = text ? text : L"";
}

void CMFCRibbonGalleryEx::CopyFrom(const CMFCRibbonBaseElement& source)
{
    if (const auto* gallery = dynamic_cast<const CMFCRibbonGalleryEx*>(&source)) {
        m_bIsDisabled = gallery->m_bIsDisabled;
        savedText_ = gallery->savedText_;
    }
    CMFCRibbonGallery::CopyFrom(source);
}

void CMFCRibbonGalleryEx::OnUpdateCmdUI(CMFCRibbonCmdUI* cmdUI, CFrameWnd* target, BOOL)
{
    if (!cmdUI)
        return;
    // m_pUpdated names the element that Enable applies to, so it is set only around that call. The
    // FALSE given to the base class keeps it from disabling a command that has no handler, which
    // leaves m_bIsDisabled in charge.
    cmdUI->m_pUpdated = this;
    cmdUI->Enable(!m_bIsDisabled);
    cmdUI->m_pUpdated = nullptr;
    CMFCRibbonGallery::OnUpdateCmdUI(cmdUI, target, FALSE);
}

} // namespace libribbon
