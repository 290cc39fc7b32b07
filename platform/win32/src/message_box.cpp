#include <win32/message_box.h>

#include <win32/message_loop.h>
#include <win32/text.h>
#include <win32/window.h>

#include <cstdio>
#include <mutex>

namespace win32 {
namespace {

std::mutex policyLock;
MessageBoxPolicy* policy = new MessageBoxPolicy; // never destroyed: boxes may come up at exit

} // namespace

MessageBoxPolicy SetMessageBoxPolicy(MessageBoxPolicy newPolicy)
{
    std::lock_guard<std::mutex> lock(policyLock);
    MessageBoxPolicy previous = std::move(*policy);
    *policy = std::move(newPolicy);
    return previous;
}

int DefaultMessageBoxAnswer(UINT type)
{
    static const int answers[][3] = {
        {IDOK, IDOK, IDOK},      {IDOK, IDCANCEL, IDCANCEL}, {IDABORT, IDRETRY, IDIGNORE},
        {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO, IDNO},        {IDRETRY, IDCANCEL, IDCANCEL},
    };
    const UINT buttons = type & 0x0F;
    const UINT button = (type >> 8) & 0x0F;
    if (buttons >= sizeof(answers) / sizeof(answers[0]))
        return IDOK;
    return answers[buttons][button < 3 ? button : 0];
}

} // namespace win32

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type)
{
    const win32::MessageBoxRequest request{owner, text ? text : L"", caption ? caption : L"Error", type};
    win32::MessageBoxPolicy answer;
    {
        std::lock_guard<std::mutex> lock(win32::policyLock);
        answer = *win32::policy;
    }
    HWND root = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    int result = 0;
    bool asked = false;
    // Like a real box, the loop serves what is pending before the user answers.
    win32::RunModalLoop(root, [&] {
        if (asked)
            return true;
        win32::PumpUntilIdle();
        if (answer) {
            result = answer(request);
        } else {
            std::fprintf(stderr, "MessageBox: %s: %s\n", win32::WideToUtf8(request.caption).c_str(),
                         win32::WideToUtf8(request.text).c_str());
            result = win32::DefaultMessageBoxAnswer(type);
        }
        asked = true;
        return true;
    });
    return result;
}
