#pragma once

#include <libribbon/IRibbonControl.h>

#include <string>

namespace libribbon {

class IRibbonLabel;

/// The button-like controls: a text, an image index, a check state and
/// drop-down items.
class IRibbonButton : public IRibbonControl {
public:
    virtual std::wstring GetText() const = 0;
    virtual void SetText(const std::wstring& text) = 0;
    /// The picture file, centred on the small (16 x 16) or large (32 x 32)
    /// picture size; false when it cannot be loaded or the element refuses it.
    virtual bool SetImage(const std::wstring& path, bool large) = 0;
    /// The same from a bitmap, which stays the caller's.
    virtual bool SetImage(HBITMAP bitmap, bool large) = 0;
    virtual void ResetImage(bool large) = 0;
    virtual void SetImageIndex(int index, bool large) = 0;
    virtual bool IsChecked() const = 0;
    /// A button that is not checkable stays unchecked.
    virtual void SetCheck(bool check) = 0;
    virtual bool IsCheckable() const = 0;
    /// Making a button non-checkable clears its check.
    virtual void SetCheckable(bool checkable) = 0;
    /// index out of range appends.
    virtual IRibbonButton* AddSubButton(const std::wstring& id, const std::wstring& text, int index) = 0;
    /// A text in the drop-down list; index out of range appends.
    virtual IRibbonLabel* AddSubLabel(const std::wstring& text, bool multiLine, int index) = 0;
    virtual int GetSubItemCount() const = 0;
    /// Null when the index is out of range.
    virtual IRibbonControl* GetSubControl(int index) const = 0;
    virtual void RemoveSubControl(const std::wstring& id) = 0;
    /// Whether the button part of a button with drop-down items runs the command.
    virtual bool IsDefaultCommand() const = 0;
    virtual void SetDefaultCommand(bool defaultCommand) = 0;
    /// Appends the control's command to the bar's quick access toolbar.
    virtual void AddToQuickAccessToolbar() = 0;
    virtual void SetAlwaysShowDescription(bool show) = 0;
    /// Whether a narrow bar may shrink the control to its small picture alone.
    virtual void SetCompactModeAllowed(bool allowed) = 0;
};

} // namespace libribbon
