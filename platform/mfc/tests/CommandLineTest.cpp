#include <mfc/command_line_info.h>

#include <gtest/gtest.h>

namespace {

struct SwitchCase {
    const wchar_t* commandLine;
    int shellCommand;
    BOOL perUser;
    BOOL embedded;
};

TEST(CommandLineTest, SwitchesAfterSlashOrDashInAnyCase)
{
    const SwitchCase cases[] = {
        {L"", CCommandLineInfo::FileNew, FALSE, FALSE},
        {L"/Regserver", CCommandLineInfo::AppRegister, FALSE, FALSE},
        {L"-rEgSeRvEr", CCommandLineInfo::AppRegister, FALSE, FALSE},
        {L"/register", CCommandLineInfo::AppRegister, FALSE, FALSE},
        {L"-RegserverPerUser", CCommandLineInfo::AppRegister, TRUE, FALSE},
        {L"/UNREGSERVER", CCommandLineInfo::AppUnregister, FALSE, FALSE},
        {L"-Unregister", CCommandLineInfo::AppUnregister, FALSE, FALSE},
        {L"/unregisterperuser", CCommandLineInfo::AppUnregister, TRUE, FALSE},
        {L"  -Embedding  ", CCommandLineInfo::FileNew, FALSE, TRUE},
        {L"/Regservers", CCommandLineInfo::FileNew, FALSE, FALSE},
    };
    for (const SwitchCase& c : cases) {
        CCommandLineInfo info;
        AfxParseCommandLine(c.commandLine, info);
        EXPECT_EQ(info.m_nShellCommand, c.shellCommand) << c.commandLine;
        EXPECT_EQ(info.m_bRegisterPerUser, c.perUser) << c.commandLine;
        EXPECT_EQ(info.m_bRunEmbedded, c.embedded) << c.commandLine;
    }
}

TEST(CommandLineTest, AQuotedFileNameKeepsItsBlanks)
{
    CCommandLineInfo info;
    AfxParseCommandLine(L"-Embedding \"/home/ann/my talk.pptx\" other", info);
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_TRUE(info.m_bRunEmbedded);
    EXPECT_EQ(std::wstring(info.m_strFileName.GetString()), L"/home/ann/my talk.pptx");
}

} // namespace
