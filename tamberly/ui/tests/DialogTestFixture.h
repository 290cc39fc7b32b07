#pragma once

#include <win32/user_types.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tamberly_ui_testing {

/// The shipped language file installed as the program's translator.
class CDialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

/// Runs `user` once the modal loop that `run` starts is idle, with the window
/// `window()` names at that moment; gives what `run` returned.
INT_PTR RunWithUser(const std::function<INT_PTR()>& run, const std::function<HWND()>& window,
                    const std::function<void(HWND)>& user);

/// Repaints the window and its children and saves it as `name` in the test's folder.
void SavePicture(HWND window, const std::string& name);

/// The window text of a dialog's control.
std::wstring ItemText(HWND dialog, int id);

/// A window's text (an image button's caption).
std::wstring WindowText(HWND window);

/// The text of the tooltip's tool for the whole of window `tool`.
std::wstring ToolText(HWND tooltip, HWND tool);

/// The texts of a drop-down list of a dialog, in order.
std::vector<std::wstring> ListItems(HWND dialog, int id);

/// Chooses an item of a drop-down list as a user does.
void ChooseListItem(HWND dialog, int id, int index);

} // namespace tamberly_ui_testing
