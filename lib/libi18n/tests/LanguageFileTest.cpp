/*
 * Checks language files from disk to translated text. The fixture writes each file into a
 * temporary folder and names it by a Windows path, which the tests load through
 * CreateMessageTranslator or CLanguageSimpleFile directly. Covered are key lookup and escaping,
 * elements that are skipped, input that must be refused, the wording of errors, and the translator
 * shared by the whole program. That shared translator outlives a test, so the fixture resets it
 * after each one.
 */
#include <libi18n/Exception.h>
#include <libi18n/LanguageSimpleFile.h>
#include <libi18n/MessageTranslator.h>
#include <libi18n/Translate.h>

#include <dvkutils/replace_all.h>
#include <dvkutils/string_utils.h>

#include <win32/path.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Language files written into a folder of the test's own, named by Z: paths.
class LanguageFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tmp = std::getenv("TMPDIR");
        // The running test's name is part of the folder, so tests of this fixture do not overwrite
        // each other's files.
        folder_ = std::filesystem::path(tmp ? tmp : "/tmp") /
                  ("libi18n-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Files left by an earlier run that was cut short would otherwise still be there.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override
    {
        // The installed translator is static; left in place it would answer lookups in the next
        // test.
        SetTranslator(nullptr);
        std::filesystem::remove_all(folder_);
    }

    /// Writes the file (UTF-8) and gives its Windows path.
    std::wstring Write(const std::string& name, const std::string& content) const
    {
        const std::filesystem::path path = folder_ / name;
        // A name may contain folders, as "a/b.xml" does; opening the stream would not create them.
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is closed at the end of this statement, so the content is on disk
        // before the path is returned. Binary mode keeps the bytes exactly as given.
        std::ofstream(path, std::ios::binary) << content;
        return WindowsPath(name);
    }
    // Only forms the name and does not touch the disk, so it also serves for files that must be
    // missing.
    std::wstring WindowsPath(const std::string& name) const { return win32::FromLinuxPath((folder_ / name).string()); }
    /// The UTF-16LE text of `ascii`, each character one unit.
    static std::string Utf16(const std::string& ascii)
    {
        std::string bytes;
        for (const char c : ascii)
            bytes += std::string{c, '\0'};
        return bytes;
    }

    // Wraps message elements in the declaration, root and list that a valid file needs, so a test
    // spells out only what it is about.
    static std::string Messages(const std::string& messages)
    {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<language>\n<messages>\n" + messages +
               "\n</messages>\n</language>\n";
    }

    std::filesystem::path folder_;
};

TEST_F(LanguageFileTest, TranslatesKeysByTheFilesTexts)
{
    // In this raw string \n, \r and \t are a backslash and a letter in the file, and become
    // control characters only in Translate. The id "key\nwith break" matches because lookup
    // escapes the key's real line break to the same two characters. The id with &#10; holds a real
    // line break, which an escaped key can never equal.
    const std::wstring path = Write("language.xml", Messages(R"(
<message id="TQ_PLAIN">Save changes?</message>
<message id="TQ_LINES">First line\nsecond line\r\tindented</message>
<message id="TQ_EMPTY"></message>
<message id="TQ_SPACED">  kept as written  </message>
<message id="TQ_JOINED">plain <![CDATA[<b>and</b> cdata]]><!-- left out --> joined</message>
<message id="TQ_PATH">C:\new folder\tools</message>
<message id="TQ_ESCAPED">a &amp; b &lt; c &#x20AC;</message>
<message id="Tq_Case">small</message>
<message id="TQ_CASE">capitals</message>
<message id="key\nwith break">found</message>
<message id="real&#10;break">never found</message>
<message id="TQ_SLIDE" note="other attributes are ignored">Slide {SLIDE_INDEX} of {SLIDE_COUNT}</message>
)"));
    const auto translator = libi18n::CreateMessageTranslator(path);
    ASSERT_TRUE(translator);

    struct Row {
        const wchar_t* key;
        bool found;
        const wchar_t* text;
    };
    // These are ordinary literals, so the expected TQ_PATH text is "C:", a line break, "ew
    // folder", a tab and "ools": paths are not spared from unescaping. TQ_EMPTY and TQ_MISSING
    // give the same text and differ only in `found`.
    const Row rows[] = {
        {L"TQ_PLAIN", true, L"Save changes?"},
        {L"TQ_LINES", true, L"First line\nsecond line\r\tindented"},
        {L"TQ_EMPTY", true, L""},
        {L"TQ_MISSING", false, L""},
        {L"TQ_SPACED", true, L"  kept as written  "},
        {L"TQ_JOINED", true, L"plain <b>and</b> cdata joined"},
        {L"TQ_PATH", true, L"C:\new folder\tools"},
        {L"TQ_ESCAPED", true, L"a & b < c \u20ac"},
        {L"Tq_Case", true, L"small"},
        {L"TQ_CASE", true, L"capitals"},
        {L"tq_case", false, L""},
        {L"key\nwith break", true, L"found"},
        {L"real\nbreak", false, L""},
        {L"real break", false, L""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(dvkutils::wide_to_utf8(row.key));
        EXPECT_EQ(translator->HasMessage(row.key), row.found);
        EXPECT_EQ(translator->Translate(row.key), row.text);
    }

    // Placeholders come back from the translator untouched; filling them is left to the caller.
    const std::wstring filled =
        ReplaceAll(ReplaceAll(translator->Translate(L"TQ_SLIDE"), L"{SLIDE_INDEX}", L"3"), L"{SLIDE_COUNT}", L"12");
    EXPECT_EQ(filled, L"Slide 3 of 12");
}

TEST_F(LanguageFileTest, SkipsOtherElementsAndLaterMessageLists)
{
    // The header, the group and the whole second list are removed from the tree before messages
    // are read, so the repeated TQ_FIRST and the message without id in that list cannot make the
    // load fail.
    const std::wstring path = Write("language.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<language version="2">
  <header><message id="TQ_OUTSIDE">not a message</message></header>
  <messages>
    <message id="TQ_FIRST">one</message>
    <group><message id="TQ_NESTED">nested</message></group>
    <message id="TQ_SECOND">two</message>
  </messages>
  <messages>
    <message id="TQ_FIRST">a duplicate here is never looked at</message>
    <message>nor is a message without id</message>
    <message id="TQ_LATER">later</message>
  </messages>
</language>)");
    const auto translator = libi18n::CreateMessageTranslator(path);
    ASSERT_TRUE(translator);
    EXPECT_EQ(translator->Translate(L"TQ_FIRST"), L"one");
    EXPECT_EQ(translator->Translate(L"TQ_SECOND"), L"two");
    for (const wchar_t* key : {L"TQ_OUTSIDE", L"TQ_NESTED", L"TQ_LATER"})
        EXPECT_FALSE(translator->HasMessage(key)) << dvkutils::wide_to_utf8(key);
}

TEST_F(LanguageFileTest, AFileThatFailsToLoadGivesNoTranslator)
{
    // The entity's target really exists, so that row cannot pass merely because the file is
    // missing.
    Write("secret.txt", "secret");
    const std::string secret = "file://" + (folder_ / "secret.txt").string();
    struct Row {
        const char* what;
        std::string content;
    };
    // The rows fail at different stages: in the parser, in the bindings, or in the check for
    // repeated ids. The last one needs an explicit length because its first byte is zero; 00 D8 is
    // the little-endian unit 0xD800, a high surrogate, and a quote follows it instead of a low
    // one.
    const Row rows[] = {
        {"adjacent duplicate ids", Messages(R"(<message id="A">1</message><message id="A">2</message>)")},
        {"distant duplicate ids",
         Messages(R"(<message id="A">1</message><message id="B">2</message><message id="A">3</message>)")},
        {"another root", "<languages><messages/></languages>"},
        {"a root in a namespace", "<language xmlns=\"urn:x\"><messages/></language>"},
        {"no messages", "<language><other/></language>"},
        {"a message without id", Messages("<message>text</message>")},
        {"an element inside a message", Messages(R"(<message id="A">a <b>bold</b> text</message>)")},
        {"not well-formed", Messages(R"(<message id="A">open)")},
        {"an external entity", "<!DOCTYPE language [<!ENTITY e SYSTEM \"" + std::string(secret) + "\">]>" +
                                   Messages(R"(<message id="A">&e;</message>)")},
        {"an internal entity",
         "<!DOCTYPE language [<!ENTITY e \"expanded\">]>" + Messages(R"(<message id="A">&e;</message>)")},
        {"empty", ""},
        // These two once ended the program: an exception the parser threw past the
        // reader, and a document without a root that the reader dereferenced.
        {"an XML version the parser does not know", "<?xml version=\"1.2\"?><language><messages/></language>"},
        {"a lone surrogate in a UTF-16 declaration",
         Utf16("<?xml version=\"") + std::string("\0\xD8", 2) + Utf16("\"")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row overwrites the same file, as opening the stream for writing truncates it.
        EXPECT_FALSE(libi18n::CreateMessageTranslator(Write("language.xml", row.content)));
    }
    EXPECT_FALSE(libi18n::CreateMessageTranslator(WindowsPath("missing.xml")));
    // A folder under a file's name must be refused as well.
    std::filesystem::create_directories(folder_ / "folder.xml");
    EXPECT_FALSE(libi18n::CreateMessageTranslator(WindowsPath("folder.xml")));
    EXPECT_FALSE(libi18n::CreateMessageTranslator(L"C:\\elsewhere\\language.xml"));
}

TEST_F(LanguageFileTest, LoadFailuresSayWhatFailedAndLeaveNoMessages)
{
    libi18n::CLanguageSimpleFile file;
    // Loaded first so that there is a message to lose when the next load fails.
    const std::wstring good = Write("good.xml", Messages(R"(<message id="A">1</message>)"));
    file.Load(good);
    ASSERT_TRUE(file.HasMessage(L"A"));

    // A stands before the repeated B, so its absence afterwards shows two things: the old messages
    // were cleared, and those read before the failure were not taken over.
    const std::wstring twice = Write(
        "twice.xml", Messages(R"(<message id="A">1</message><message id="B">2</message><message id="B">3</message>)"));
    try {
        file.Load(twice);
        FAIL() << "a repeated id loads";
    } catch (const libi18n::CException& error) {
        // Repeated ids are reported without the "load language simple file" line, which is put
        // only before open, parser and binding errors.
        EXPECT_EQ(error.GetMessage(), L"double id \"B\" in file \"" + twice + L"\"");
        EXPECT_EQ(std::string(error.what()), dvkutils::wide_to_utf8(error.GetMessage()));
    }
    EXPECT_FALSE(file.HasMessage(L"A"));

    const std::wstring noId = Write("noid.xml", Messages("<message>1</message>"));
    try {
        file.Load(noId);
        FAIL() << "a message without id loads";
    } catch (const libi18n::CException& error) {
        // The second line is the binding library's own text, passed through unchanged.
        EXPECT_EQ(error.GetMessage(),
                  L"load language simple file \"" + noId + L"\"\nexpected attribute not encountered");
    }
    // TryLoad reports the same failure as false, and the object can be loaded again afterwards.
    EXPECT_FALSE(file.TryLoad(noId));
    EXPECT_TRUE(file.TryLoad(good));

    std::wstring text = L"untouched";
    try {
        file.FindMessage(L"TQ_NONE", text);
        FAIL() << "a missing id is found";
    } catch (const libi18n::CException& error) {
        EXPECT_EQ(error.GetMessage(), L"find messgae with id \"TQ_NONE\"");
    }
    // The output is assigned only once the id is found, so a failed lookup leaves the caller's
    // text alone.
    EXPECT_EQ(text, L"untouched");
}

TEST_F(LanguageFileTest, ReadsFilesInOtherEncodingsAndUnderNonAsciiFolders)
{
    // The single byte E9 is é in ISO-8859-1 but not valid UTF-8 here, so the text is right only if
    // the declared encoding is followed. The folder name below has the same letter as the UTF-8
    // bytes C3 A9.
    const std::string latin = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><language><messages>"
                              "<message id=\"A\">caf\xe9</message></messages></language>";
    const auto fromLatin =
        libi18n::CreateMessageTranslator(Write("Programme \xc3\xa9t\xc3\xa9/lng/language.xml", latin));
    ASSERT_TRUE(fromLatin);
    EXPECT_EQ(fromLatin->Translate(L"A"), L"caf\u00e9");
}

TEST_F(LanguageFileTest, ProgramWideTranslationFollowsTheInstalledTranslator)
{
    // Before a translator is installed, lookups must give empty results rather than fail.
    EXPECT_EQ(Translate(L"TQ_A"), L"");
    EXPECT_FALSE(HasTranslation(L"TQ_A"));

    SetTranslator(libi18n::CreateMessageTranslator(
        Write("language.xml", Messages(R"(<message id="TQ_A">a</message><message id="TQ_EMPTY"/>)"))));
    EXPECT_EQ(Translate(L"TQ_A"), L"a");
    // An element without content still counts as a message, although its text is empty.
    EXPECT_TRUE(HasTranslation(L"TQ_EMPTY"));
    EXPECT_EQ(Translate(L"TQ_EMPTY"), L"");
    EXPECT_FALSE(HasTranslation(L"TQ_B"));

    // Installing null takes the translator away again.
    SetTranslator(nullptr);
    EXPECT_EQ(Translate(L"TQ_A"), L"");
    EXPECT_FALSE(HasTranslation(L"TQ_A"));
}

// Needs no temporary folder, because it reads the real language file.
TEST(ShippedLanguageFileTest, LoadsAndHoldsTheKeysInUse)
{
    const std::wstring path = win32::FromLinuxPath(SHIPPED_LANGUAGE_FILE);
    const auto translator = libi18n::CreateMessageTranslator(path);
    ASSERT_TRUE(translator);
    for (const wchar_t* key : {L"TQ_SAVE_CHANGES_QUESTION", L"TQ_CMD_DESCR_MOVE_TRACK"}) {
        EXPECT_TRUE(translator->HasMessage(key)) << dvkutils::wide_to_utf8(key);
        // A key with an empty text would pass the check above and still show the user nothing.
        EXPECT_FALSE(translator->Translate(key).empty()) << dvkutils::wide_to_utf8(key);
    }
}

} // namespace
