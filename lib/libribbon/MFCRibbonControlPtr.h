#pragma once

namespace libribbon {

/// Holds a control's element: deletes it unless a container of the class
/// library (a panel, a drop-down list) owns it at that time.
template <class T>
class CMFCRibbonControlPtr {
public:
    CMFCRibbonControlPtr(T* element, bool released) : released_(released), element_(element) {}
    virtual ~CMFCRibbonControlPtr()
    {
        if (!released_)
            delete element_;
        element_ = nullptr;
    }
    CMFCRibbonControlPtr(const CMFCRibbonControlPtr&) = delete;
    CMFCRibbonControlPtr& operator=(const CMFCRibbonControlPtr&) = delete;

    T* Get() const { return element_; }
    T* operator->() const { return element_; }
    bool IsReleased() const { return released_; }
    void SetReleased(bool released) { released_ = released; }

private:
    bool released_;
    T* element_;
};

} // namespace libribbon
