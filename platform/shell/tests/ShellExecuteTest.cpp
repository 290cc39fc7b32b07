/*
 * Checks which targets ShellExecuteW hands to the URL opener and which code it returns for the
 * others. The fixture swaps in an opener that stores each URL in a vector, so a test can compare
 * the exact strings passed on as well as the return codes. The earlier opener comes back after
 * each test.
 */
#include <shell/shell_execute.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what would be opened instead of starting the desktop's opener.
class ShellExecuteTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The lambda captures this, so it must not stay installed once the fixture is gone;
        // TearDown sees to that.
        previous_ = shell::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override { shell::SetUrlOpener(previous_); }

    // The HINSTANCE is a number in pointer form: above 32 means success, lower values are error
    // codes.
    static int Code(HINSTANCE result) { return static_cast<int>(reinterpret_cast<ULONG_PTR>(result)); }

    std::vector<std::string> opened;

private:
    shell::UrlOpener previous_;
};

TEST_F(ShellExecuteTest, OpensAHelpPageAndRefusesEverythingElse)
{
    EXPECT_GT(Code(ShellExecuteW(nullptr, L"open", L"https://help.example.org/tamberly?lang=fr", nullptr, nullptr, 1)),
              32);
    EXPECT_GT(Code(ShellExecuteW(nullptr, nullptr, L"HTTP://help.example.org/", nullptr, nullptr, 1)), 32);
    struct Case {
        const wchar_t* operation;
        const wchar_t* file;
        int code;
        const char* why;
    } refused[] = {
        {L"open", L"file:///etc/passwd", SE_ERR_NOASSOC, "a local file"},
        {L"open", L"Z:\\home\\ann\\run.sh", SE_ERR_NOASSOC, "a path"},
        {L"open", L"javascript:alert(1)", SE_ERR_NOASSOC, "another scheme"},
        {L"open", L"https://", SE_ERR_NOASSOC, "no host"},
        {L"open", L"https:///etc", SE_ERR_NOASSOC, "no host before the path"},
        {L"open", L"https://example.org/a b", SE_ERR_NOASSOC, "a blank"},
        {L"open", L"https://example.org/\n--help", SE_ERR_NOASSOC, "a control character"},
        {L"edit", L"https://example.org/", SE_ERR_NOASSOC, "another verb"},
        {L"open", L"", SE_ERR_FNF, "no text"},
        {L"open", nullptr, SE_ERR_FNF, "no text"},
    };
    for (const Case& c : refused)
        EXPECT_EQ(Code(ShellExecuteW(nullptr, c.operation, c.file, nullptr, nullptr, 1)), c.code) << c.why;
    // Exactly two entries also shows that no refused case reached the opener; the upper-case
    // scheme arrives unchanged.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://help.example.org/tamberly?lang=fr", "HTTP://help.example.org/"}));
}

TEST_F(ShellExecuteTest, AnOpenerThatFailsIsReported)
{
    // Replaces the recorder only; previous_ still holds the opener from before SetUp, which
    // TearDown restores.
    shell::SetUrlOpener([](const std::string&) { return false; });
    EXPECT_EQ(Code(ShellExecuteW(nullptr, L"open", L"https://example.org/", nullptr, nullptr, 1)), SE_ERR_ACCESSDENIED);
}

} // namespace
