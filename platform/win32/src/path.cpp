#include <win32/path.h>

#include "utf8.h"

#include <cerrno>
#include <climits>
#include <unistd.h>
#include <vector>

namespace win32 {
namespace {

bool IsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

bool IsDriveLetter(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

std::string LinuxCurrentDirectory()
{
    std::vector<char> buffer(PATH_MAX);
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE)
            return "/";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

// Appends `text`'s components to `components`, resolving "." and ".." in the text.
void AppendComponents(const std::wstring& text, std::vector<std::wstring>& components)
{
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = start;
        while (end < text.size() && !IsSeparator(text[end]))
            ++end;
        const std::wstring component = text.substr(start, end - start);
        if (component == L"..") {
            if (!components.empty())
                components.pop_back();
        } else if (!component.empty() && component != L".") {
            components.push_back(component);
        }
        start = end + 1;
    }
}

} // namespace

std::wstring FullWindowsPath(const std::wstring& path)
{
    if (path.empty())
        return {};

    std::wstring root;
    std::wstring rest;
    std::vector<std::wstring> components;
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        // \\server\share is the root of a UNC path.
        std::size_t end = 2;
        for (int part = 0; part < 2 && end < path.size(); ++part) {
            if (part == 1)
                ++end;
            while (end < path.size() && !IsSeparator(path[end]))
                ++end;
        }
        root = path.substr(0, end);
        for (auto& c : root)
            if (c == L'/')
                c = L'\\';
        while (root.size() > 2 && root.back() == L'\\')
            root.pop_back();
        rest = path.substr(end);
    } else if (path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == L':') {
        root = path.substr(0, 2);
        rest = path.substr(2);
        // A drive-relative path counts from the current directory on the current
        // drive (always Z:) and from the root on any other drive.
        if (!rest.empty() && !IsSeparator(rest[0]) && (root[0] == L'Z' || root[0] == L'z')) {
            const std::wstring current = FromLinuxPath(LinuxCurrentDirectory());
            AppendComponents(current.substr(2), components);
        }
    } else if (IsSeparator(path[0])) {
        root = L"Z:";
        rest = path;
    } else {
        const std::wstring current = FromLinuxPath(LinuxCurrentDirectory());
        root = current.substr(0, 2);
        AppendComponents(current.substr(2), components);
        rest = path;
    }

    AppendComponents(rest, components);
    std::wstring full = root;
    for (const auto& component : components)
        full += L'\\' + component;
    // A drive root keeps its backslash; a UNC share root only when it was given one.
    const bool unc = root.size() > 2 && root[0] == L'\\';
    if ((components.empty() && !unc) || IsSeparator(path.back()))
        full += L'\\';
    return full;
}

bool ToLinuxPath(const std::wstring& path, std::string& linuxPath)
{
    linuxPath.clear();
    const std::wstring full = FullWindowsPath(path);
    if (full.size() < 3 || (full[0] != L'Z' && full[0] != L'z') || full[1] != L':' || full[2] != L'\\')
        return false;
    linuxPath = utf8::FromWide(full.substr(2));
    for (auto& c : linuxPath)
        if (c == '\\')
            c = '/';
    // "Z:\dir\" names the folder itself; the root keeps its one slash.
    if (linuxPath.size() > 1 && linuxPath.back() == '/')
        linuxPath.pop_back();
    return true;
}

std::wstring FromLinuxPath(const std::string& linuxPath)
{
    std::string absolute = linuxPath;
    if (absolute.empty() || absolute[0] != '/') {
        const std::string current = LinuxCurrentDirectory();
        absolute = current + (current.back() == '/' ? "" : "/") + absolute;
    }
    std::wstring windows = L"Z:" + utf8::ToWide(absolute);
    for (auto& c : windows)
        if (c == L'/')
            c = L'\\';
    return windows;
}

} // namespace win32
