/*
 * Turns the text of a dialog resource into a DialogTemplate. The loader finds the resource and
 * passes its bytes to the parser, which splits each line into tokens and picks a statement by the
 * first one. Statements share the helpers for numbers, rectangles and flags, which report failure
 * by returning false; the parser turns that into a message with the line number and gives up the
 * whole template. Lines may come in any order, but a later statement of the same kind replaces the
 * earlier one's values, while each control line adds an item.
 */
#include "dialog_template.h"

#include <win32/button.h>
#include <win32/combo_box.h>
#include <win32/dialog.h>
#include <win32/edit.h>
#include <win32/list_box.h>
#include <win32/resource.h>
#include <win32/static_control.h>
#include <win32/text.h>
#include <win32/window.h>

#include <cstdio>
#include <map>
#include <sstream>

namespace win32::controls {
namespace {

// A flag's bits and the style word they belong to: `extended` picks the extended style.
struct Flag {
    DWORD value;
    bool extended;
};

// The table is built on the first call and never deleted, so the reference stays valid even while
// other static objects are destroyed. In the macros, #name yields the spelling of the constant and
// the plain name its value, so a key cannot drift from the flag it stands for.
const std::map<std::string, Flag>& Flags()
{
    static const std::map<std::string, Flag>* flags = new std::map<std::string, Flag>{
#define PLAIN(name)                                                                                                    \
    {                                                                                                                  \
#name,                                                                                                         \
        {                                                                                                              \
            name, false                                                                                                \
        }                                                                                                              \
    }
#define EXTENDED(name)                                                                                                 \
    {                                                                                                                  \
#name,                                                                                                         \
        {                                                                                                              \
            name, true                                                                                                 \
        }                                                                                                              \
    }
        PLAIN(WS_OVERLAPPED),
        PLAIN(WS_POPUP),
        PLAIN(WS_CHILD),
        PLAIN(WS_MINIMIZE),
        PLAIN(WS_VISIBLE),
        PLAIN(WS_DISABLED),
        PLAIN(WS_CLIPSIBLINGS),
        PLAIN(WS_CLIPCHILDREN),
        PLAIN(WS_MAXIMIZE),
        PLAIN(WS_CAPTION),
        PLAIN(WS_BORDER),
        PLAIN(WS_DLGFRAME),
        PLAIN(WS_VSCROLL),
        PLAIN(WS_HSCROLL),
        PLAIN(WS_SYSMENU),
        PLAIN(WS_THICKFRAME),
        PLAIN(WS_GROUP),
        PLAIN(WS_TABSTOP),
        PLAIN(WS_MINIMIZEBOX),
        PLAIN(WS_MAXIMIZEBOX),
        PLAIN(WS_OVERLAPPEDWINDOW),
        PLAIN(WS_POPUPWINDOW),
        EXTENDED(WS_EX_TOPMOST),
        EXTENDED(WS_EX_TRANSPARENT),
        EXTENDED(WS_EX_TOOLWINDOW),
        EXTENDED(WS_EX_CLIENTEDGE),
        EXTENDED(WS_EX_CONTROLPARENT),
        EXTENDED(WS_EX_NOACTIVATE),
        PLAIN(DS_ABSALIGN),
        PLAIN(DS_SYSMODAL),
        PLAIN(DS_LOCALEDIT),
        PLAIN(DS_SETFONT),
        PLAIN(DS_MODALFRAME),
        PLAIN(DS_NOIDLEMSG),
        PLAIN(DS_SETFOREGROUND),
        PLAIN(DS_3DLOOK),
        PLAIN(DS_FIXEDSYS),
        PLAIN(DS_NOFAILCREATE),
        PLAIN(DS_CONTROL),
        PLAIN(DS_CENTER),
        PLAIN(DS_CENTERMOUSE),
        PLAIN(DS_CONTEXTHELP),
        PLAIN(DS_SHELLFONT),
        PLAIN(BS_PUSHBUTTON),
        PLAIN(BS_DEFPUSHBUTTON),
        PLAIN(BS_CHECKBOX),
        PLAIN(BS_AUTOCHECKBOX),
        PLAIN(BS_RADIOBUTTON),
        PLAIN(BS_3STATE),
        PLAIN(BS_AUTO3STATE),
        PLAIN(BS_GROUPBOX),
        PLAIN(BS_AUTORADIOBUTTON),
        PLAIN(BS_OWNERDRAW),
        PLAIN(BS_LEFTTEXT),
        PLAIN(BS_LEFT),
        PLAIN(BS_RIGHT),
        PLAIN(BS_CENTER),
        PLAIN(BS_TOP),
        PLAIN(BS_BOTTOM),
        PLAIN(BS_VCENTER),
        PLAIN(BS_MULTILINE),
        PLAIN(BS_NOTIFY),
        PLAIN(BS_FLAT),
        PLAIN(SS_LEFT),
        PLAIN(SS_CENTER),
        PLAIN(SS_RIGHT),
        PLAIN(SS_ICON),
        PLAIN(SS_BLACKRECT),
        PLAIN(SS_GRAYRECT),
        PLAIN(SS_WHITERECT),
        PLAIN(SS_BLACKFRAME),
        PLAIN(SS_GRAYFRAME),
        PLAIN(SS_WHITEFRAME),
        PLAIN(SS_SIMPLE),
        PLAIN(SS_LEFTNOWORDWRAP),
        PLAIN(SS_OWNERDRAW),
        PLAIN(SS_ETCHEDHORZ),
        PLAIN(SS_ETCHEDVERT),
        PLAIN(SS_ETCHEDFRAME),
        PLAIN(SS_NOPREFIX),
        PLAIN(SS_NOTIFY),
        PLAIN(SS_CENTERIMAGE),
        PLAIN(SS_SUNKEN),
        PLAIN(SS_ENDELLIPSIS),
        PLAIN(ES_LEFT),
        PLAIN(ES_CENTER),
        PLAIN(ES_RIGHT),
        PLAIN(ES_MULTILINE),
        PLAIN(ES_UPPERCASE),
        PLAIN(ES_LOWERCASE),
        PLAIN(ES_PASSWORD),
        PLAIN(ES_AUTOVSCROLL),
        PLAIN(ES_AUTOHSCROLL),
        PLAIN(ES_NOHIDESEL),
        PLAIN(ES_READONLY),
        PLAIN(ES_WANTRETURN),
        PLAIN(ES_NUMBER),
        PLAIN(LBS_NOTIFY),
        PLAIN(LBS_SORT),
        PLAIN(LBS_NOREDRAW),
        PLAIN(LBS_OWNERDRAWFIXED),
        PLAIN(LBS_OWNERDRAWVARIABLE),
        PLAIN(LBS_HASSTRINGS),
        PLAIN(LBS_NOINTEGRALHEIGHT),
        PLAIN(LBS_WANTKEYBOARDINPUT),
        PLAIN(LBS_DISABLENOSCROLL),
        PLAIN(LBS_NOSEL),
        PLAIN(CBS_SIMPLE),
        PLAIN(CBS_DROPDOWN),
        PLAIN(CBS_DROPDOWNLIST),
        PLAIN(CBS_OWNERDRAWFIXED),
        PLAIN(CBS_AUTOHSCROLL),
        PLAIN(CBS_SORT),
        PLAIN(CBS_HASSTRINGS),
        PLAIN(CBS_NOINTEGRALHEIGHT),
#undef PLAIN
#undef EXTENDED
    };
    return *flags;
}

// `quoted` keeps text apart from keywords, names and numbers: "NOT" in quotes is no keyword and
// "12" in quotes is no number.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line into words and quoted texts. It fails only when a quote is not closed; an empty
// line or a comment succeeds with no tokens.
bool Tokenise(const std::string& line, std::vector<Token>& tokens)
{
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // The bar and the comma separate just as a blank does, so "WS_CHILD | WS_VISIBLE" and
        // "WS_CHILD WS_VISIBLE" give the same two tokens.
        if (c == ' ' || c == '\t' || c == '\r' || c == '|' || c == ',') {
            ++i;
        } else if (c == '#') {
            // A # starts a comment only where a token could begin; inside a word or a quoted text
            // it is an ordinary character.
            break;
        } else if (c == '"') {
            Token token{"", true};
            for (++i;; ++i) {
                if (i >= line.size())
                    return false;
                if (line[i] == '"') {
                    // A doubled quote adds one quote and the text goes on, a single one ends it:
                    // "a""b" between its outer quotes is read as a"b.
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        token.text += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                token.text += line[i];
            }
            tokens.push_back(token);
        } else {
            size_t end = i;
            // A quote ends a word as well, so a text that follows without a blank still becomes a
            // token of its own.
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' &&
                   line[end] != '|' && line[end] != ',' && line[end] != '"')
                ++end;
            tokens.push_back(Token{line.substr(i, end - i), false});
            i = end;
        }
    }
    return true;
}

// The whole token has to be a number, so "12px" fails. Base 0 lets the prefix decide: 16 and 0x10
// are the same value, and a leading 0 alone means octal.
bool Number(const Token& token, long& value)
{
    if (token.quoted || token.text.empty())
        return false;
    char* end = nullptr;
    value = std::strtol(token.text.c_str(), &end, 0);
    return end && *end == 0;
}

/// Flags from `tokens[from]` on, applied to `style` and `exStyle`.
bool ParseFlags(const std::vector<Token>& tokens, size_t from, DWORD& style, DWORD& exStyle, std::string& error)
{
    // NOT holds for the next flag only; it is reset once that flag has been applied.
    bool remove = false;
    for (size_t i = from; i < tokens.size(); ++i) {
        if (tokens[i].text == "NOT" && !tokens[i].quoted) {
            remove = true;
            continue;
        }
        Flag flag{0, false};
        long number = 0;
        // A bare number leaves `extended` false and therefore goes to `style`, whichever statement
        // it stands in.
        if (Number(tokens[i], number)) {
            flag.value = static_cast<DWORD>(number);
        } else {
            auto found = Flags().find(tokens[i].text);
            if (found == Flags().end() || tokens[i].quoted) {
                error = "unknown flag " + tokens[i].text;
                // Flags before the unknown one have been applied already, so after a failure the
                // caller must not use the two styles.
                return false;
            }
            flag = found->second;
        }
        DWORD& target = flag.extended ? exStyle : style;
        // With WS_CHILD | WS_VISIBLE, 0x50000000, as the start, "NOT WS_VISIBLE" clears 0x10000000
        // and leaves 0x40000000.
        target = remove ? target & ~flag.value : target | flag.value;
        remove = false;
    }
    return true;
}

// Width and height become the right and bottom edges: 168 66 50 50 gives left 168, top 66, right
// 218, bottom 116. `rect` is written only after all four numbers have been read.
bool ParseRect(const std::vector<Token>& tokens, size_t from, RECT& rect)
{
    long values[4];
    if (tokens.size() < from + 4)
        return false;
    for (int i = 0; i < 4; ++i)
        if (!Number(tokens[from + static_cast<size_t>(i)], values[i]))
            return false;
    rect = RECT{static_cast<LONG>(values[0]), static_cast<LONG>(values[1]), static_cast<LONG>(values[0] + values[2]),
                static_cast<LONG>(values[1] + values[3])};
    return true;
}

} // namespace

std::optional<DialogTemplate> ParseDialogTemplate(const std::string& text)
{
    DialogTemplate result;
    result.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    std::istringstream input(text);
    std::string line;
    int number = 0;
    bool sawDialog = false;
    std::string error;
    while (std::getline(input, line)) {
        // Blank lines and comments count too, so the number in a message is the line in the
        // resource text.
        ++number;
        std::vector<Token> tokens;
        if (!Tokenise(line, tokens)) {
            error = "unterminated text";
        } else if (tokens.empty()) {
            continue;
        } else if (tokens[0].text == "dialog") {
            sawDialog = ParseRect(tokens, 1, result.units);
            if (!sawDialog)
                error = "dialog needs x, y, width and height";
        } else if (tokens[0].text == "style") {
            // A style line replaces the default style instead of adding to it. The extended style
            // is not cleared, so an exstyle line before this one keeps its effect.
            result.style = 0;
            ParseFlags(tokens, 1, result.style, result.exStyle, error);
        } else if (tokens[0].text == "exstyle") {
            // ParseFlags puts numbers and plain names into the ordinary style. Here that word
            // starts empty and is merged afterwards, so "exstyle 0x8" sets the bit in the extended
            // style.
            DWORD ignored = 0;
            ParseFlags(tokens, 1, ignored, result.exStyle, error);
            result.exStyle |= ignored;
        } else if (tokens[0].text == "caption" && tokens.size() == 2 && tokens[1].quoted) {
            result.caption = Utf8ToWide(tokens[1].text);
        } else if (tokens[0].text == "class" && tokens.size() == 2 && tokens[1].quoted) {
            result.className = Utf8ToWide(tokens[1].text);
        } else if (tokens[0].text == "font" && tokens.size() == 3 && tokens[2].quoted) {
            long points = 0;
            // Zero is refused because a pointSize of 0 stands for a template without a font
            // statement.
            if (Number(tokens[1], points) && points > 0) {
                result.pointSize = static_cast<int>(points);
                result.face = Utf8ToWide(tokens[2].text);
            } else {
                error = "font needs a size in points";
            }
        } else if (tokens[0].text == "control" && tokens.size() >= 8) {
            DialogItemTemplate item;
            long id = 0;
            // The class and the text must be quoted, even when empty; the id must not be, as
            // Number refuses quoted tokens.
            if (!Number(tokens[1], id) || !tokens[2].quoted || !tokens[3].quoted || !ParseRect(tokens, 4, item.units)) {
                error = "control needs id, class, text, x, y, width and height";
            } else {
                item.id = static_cast<int>(id);
                item.className = Utf8ToWide(tokens[2].text);
                item.text = Utf8ToWide(tokens[3].text);
                item.style = WS_CHILD | WS_VISIBLE;
                // The flags start at token 8, after the keyword, id, class, text and four numbers.
                // There may be none, which leaves the starting style as it is. The item joins the
                // list only when all of its flags are known.
                if (ParseFlags(tokens, 8, item.style, item.exStyle, error))
                    result.items.push_back(std::move(item));
            }
        } else {
            error = "unknown statement " + tokens[0].text;
        }
        // The branches above only set `error`; this is the one place that reports it. The first
        // bad line ends the parse, so a caller never gets half a template.
        if (!error.empty()) {
            std::fprintf(stderr, "dialog template, line %d: %s\n", number, error.c_str());
            return std::nullopt;
        }
    }
    // Without this statement the dialog would have no position or size.
    if (!sawDialog) {
        std::fprintf(stderr, "dialog template: no dialog statement\n");
        return std::nullopt;
    }
    return result;
}

// A missing resource gives null without a message, whereas text that does not parse is reported by
// ParseDialogTemplate.
std::optional<DialogTemplate> LoadDialogTemplate(HINSTANCE module, LPCWSTR name)
{
    HRSRC resource = FindResourceW(module, name, RT_DIALOG);
    if (!resource)
        return std::nullopt;
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    const DWORD size = SizeofResource(module, resource);
    if (!bytes)
        return std::nullopt;
    // The length comes from the resource itself, so the text needs no terminating zero.
    return ParseDialogTemplate(std::string(bytes, size));
}

} // namespace win32::controls
