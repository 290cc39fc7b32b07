#pragma once

#include <libribbon/IControlEx.h>
#include <libribbon/IRibbonControl.h>

#include <string>

namespace libribbon {

/// The round button at the top left that opens the application menu. It is
/// no command of its own: it is neither enabled nor registered by name.
class IRibbonApplicationButton : public IRibbonControl {
public:
    /// The picture file centred on the button's 26 x 26 picture; false when
    /// it cannot be loaded or prepared (the old picture stays).
    virtual bool SetImage(const std::wstring& path) = 0;
    /// The same from a bitmap; the caller keeps its bitmap.
    virtual bool SetImage(HBITMAP bitmap) = 0;
    /// Releases what the class library shares for drawing toolbar images.
    virtual void CleanUpImages() = 0;
    virtual std::wstring GetText() const = 0;
    /// The key tip.
    virtual void SetKeys(const std::wstring& keys) = 0;
};

class IRibbonApplicationButtonEx : public IControlEx<IRibbonApplicationButton> {};

} // namespace libribbon
