#include <win32/resource.h>
#include <win32/text.h>
#include <win32/win_main.h>

#include <string>
#include <vector>

namespace win32 {

std::wstring JoinCommandLine(const std::vector<std::string>& arguments)
{
    std::wstring line;
    for (const std::string& argument : arguments) {
        if (!line.empty())
            line += L' ';
        const std::wstring wide = Utf8ToWide(argument);
        // A path such as /home/ann/talk.pptx is quoted so that it does not read as a switch.
        const bool path = wide.find(L'/', 1) != std::wstring::npos;
        if (!wide.empty() && !path && wide.find_first_of(L" \t\"") == std::wstring::npos) {
            line += wide;
            continue;
        }
        // Quotes inside an argument cannot be kept; the entry's parser reads none.
        line += L'"';
        for (wchar_t ch : wide)
            if (ch != L'"')
                line += ch;
        line += L'"';
    }
    return line;
}

} // namespace win32

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::wstring line = win32::JoinCommandLine(arguments);
    return wWinMain(GetModuleHandleW(nullptr), nullptr, line.data(), SW_SHOWDEFAULT);
}
