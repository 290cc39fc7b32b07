// The editor's options in a registry of the test's own.

#include <libtamberly/Settings.h>

#include <libpresentation/Settings.h>

#include <dvkutils/reg_key.h>
#include <dvkutils/temp_folder.h>

#include <win32/error.h>
#include <win32_testing/scoped_environment.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using namespace libtamberly;

// Both paths are opened below HKEY_CURRENT_USER. The second is a child of the first and holds the
// values of the recording format.
const wchar_t kOptions[] = L"Software\\Corvale Solutions\\Vendral 6\\Tamberly\\Options";
const wchar_t kRecord[] = L"Software\\Corvale Solutions\\Vendral 6\\Tamberly\\Options\\Record";

// googletest builds a new fixture for each test, so each starts with an empty registry folder of
// its own and no test sees values another one stored.
class CSettingsTest : public ::testing::Test {
protected:
    // Load also sets the duration in libpresentation's process-wide settings, which the scratch
    // registry does not cover. It is put back to 5000, the default the first test expects, or a
    // clamped value would reach later tests.
    ~CSettingsTest() override { libpresentation::CSettings::Instance().SetEmptySlideDuration(5000); }

    // ASSERT_EQ returns from this helper only, so a failed create skips the write but the calling
    // test goes on.
    static void WriteDword(const wchar_t* key, const wchar_t* name, std::uint32_t value)
    {
        dvkutils::reg_key opened;
        ASSERT_EQ(opened.create(HKEY_CURRENT_USER, key), ERROR_SUCCESS);
        opened.set_dword_value(value, name);
    }
    static void WriteString(const wchar_t* key, const wchar_t* name, const std::wstring& value)
    {
        dvkutils::reg_key opened;
        ASSERT_EQ(opened.create(HKEY_CURRENT_USER, key), ERROR_SUCCESS);
        opened.set_string_value(value.c_str(), name);
    }
    // This returns a value, which ASSERT_EQ does not allow, so the open is checked with EXPECT_EQ.
    // 0xDEAD differs from the values the tests expect here (0, 1 and 29), so it cannot pass for a
    // stored one.
    static std::uint32_t ReadDword(const wchar_t* key, const wchar_t* name)
    {
        dvkutils::reg_key opened;
        EXPECT_EQ(opened.open(HKEY_CURRENT_USER, key, KEY_READ), ERROR_SUCCESS);
        return opened.query_dword_value(name, 0xDEAD);
    }

    // The order of these two members matters: the variable's value is taken from the folder's
    // path, so the folder must be built first. On the way out the variable goes first and the
    // folder after it.
    win32_testing::ScratchFolder registry;
    win32_testing::ScopedEnvironment environment{"WIN32_REGISTRY_DIR", registry.LinuxPath().c_str()};
};

TEST_F(CSettingsTest, WithoutAKeyLoadGivesTheDefaultsAndMakesTheKeys)
{
    CSettings settings;
    // Set before Load while the registry has no value for it, so that Load has something held to
    // keep.
    settings.SetCurrentSlideOnly(true);
    settings.Load();
    EXPECT_TRUE(settings.GetShowThumbnails());
    EXPECT_TRUE(settings.GetShowAudio());
    EXPECT_TRUE(settings.GetShowVideo());
    EXPECT_TRUE(settings.GetShowNotes());
    EXPECT_TRUE(settings.GetPinTracks());
    EXPECT_EQ(settings.GetNotesPaneWidth(), 200);
    // The distance follows the sticky tracks switch: 10 when on, 0 when off. With nothing stored,
    // 10 shows that the switch starts on.
    EXPECT_EQ(settings.GetSnapDistance(), 10);
    EXPECT_EQ(settings.GetEmptySlideDuration(), 5000u);
    EXPECT_EQ(settings.GetLastAudioFolder(), L"");
    EXPECT_TRUE(settings.GetCurrentSlideOnly()) << "a missing value keeps what is held";
    EXPECT_EQ(settings.GetRecordSettings().GetAudioDevice(), L"");
    EXPECT_EQ(settings.GetRecordSettings().GetVideoFormat().frameRate, 0.0);
    // The switches that are not stored.
    EXPECT_TRUE(settings.GetFollowCursor());
    EXPECT_TRUE(settings.GetSnapCursorOnClick());
    EXPECT_EQ(settings.GetImportAudioPosition(), 1);
    EXPECT_EQ(settings.GetVisualStyle(), 2);
    EXPECT_EQ(settings.GetCacheSizeLimit(), 52428800.0);
    EXPECT_EQ(settings.GetMinTrackWidth(), 2);

    // Nothing here calls Save, so keys that can be opened for reading were made by Load itself.
    for (const wchar_t* key : {kOptions, kRecord}) {
        dvkutils::reg_key opened;
        EXPECT_EQ(opened.open(HKEY_CURRENT_USER, key, KEY_READ), ERROR_SUCCESS);
    }
}

TEST_F(CSettingsTest, StoredValuesAreClampedOnLoad)
{
    // The duration is held within 100 to 100000 ms: 50 is raised to 100, 500000 is cut to 100000,
    // and 3000 passes unchanged. The sticky value is only a switch, so 7 loads as on and is
    // written back as 1.
    struct SCase {
        std::uint32_t emptySlide;
        std::uint32_t sticky;
        std::uint32_t loadedEmptySlide;
        int snapDistance;
        std::uint32_t savedSticky;
    } const cases[] = {
        {50, 7, 100, 10, 1},
        {500000, 0, 100000, 0, 0},
        {3000, 1, 3000, 10, 1},
    };
    // The rows share one registry, but each overwrites both values before it loads, so what the
    // row before saved does not matter.
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.emptySlide);
        WriteDword(kOptions, L"EmptySlideDuration", row.emptySlide);
        WriteDword(kOptions, L"StickyTracks", row.sticky);
        CSettings settings;
        settings.Load();
        EXPECT_EQ(settings.GetEmptySlideDuration(), row.loadedEmptySlide);
        // Load has to hand on the clamped number, not the stored one, so both objects agree.
        EXPECT_EQ(libpresentation::CSettings::Instance().GetEmptySlideDuration(), row.loadedEmptySlide);
        EXPECT_EQ(settings.GetSnapDistance(), row.snapDistance);
        settings.Save();
        EXPECT_EQ(ReadDword(kOptions, L"StickyTracks"), row.savedSticky);
    }
    // The setter keeps the lower bound as well, without any registry value: 0 becomes 100.
    CSettings settings;
    settings.SetEmptySlideDuration(0);
    EXPECT_EQ(settings.GetEmptySlideDuration(), 100u);
}

TEST_F(CSettingsTest, StoredOptionsComeBack)
{
    {
        // The first object is gone before the second loads, so the registry is the only way from
        // one to the other.
        CSettings settings;
        settings.SetShowThumbnails(false);
        settings.SetShowAudio(false);
        settings.SetShowVideo(false);
        settings.SetShowNotes(false);
        settings.SetPinTracks(false);
        settings.SetNotesPaneWidth(321);
        // Read back below through the snap distance, which is 0 when the switch is off.
        settings.SetStickyTracks(false);
        settings.SetEmptySlideDuration(7000);
        settings.SetLastAudioFolder(L"Z:\\sounds\\");
        settings.SetLastVideoFolder(L"Z:\\films\\");
        settings.SetCurrentSlideOnly(true);
        settings.SetFollowCursor(false);
        settings.GetRecordSettings().SetAudioDevice(L"2");
        settings.GetRecordSettings().SetVideoDevice(L"\\\\?\\camera");
        settings.GetRecordSettings().SetVideoFormat({640, 480, 29.97});
        settings.Save();
    }
    // The process-wide duration is moved away from 7000, so the 7000 checked below must come from
    // the registry and not from a value left in memory.
    libpresentation::CSettings::Instance().SetEmptySlideDuration(5000);
    CSettings settings;
    settings.Load();
    EXPECT_FALSE(settings.GetShowThumbnails());
    EXPECT_FALSE(settings.GetShowAudio());
    EXPECT_FALSE(settings.GetShowVideo());
    EXPECT_FALSE(settings.GetShowNotes());
    EXPECT_FALSE(settings.GetPinTracks());
    EXPECT_EQ(settings.GetNotesPaneWidth(), 321);
    EXPECT_EQ(settings.GetSnapDistance(), 0);
    EXPECT_EQ(settings.GetEmptySlideDuration(), 7000u);
    EXPECT_EQ(settings.GetLastAudioFolder(), L"Z:\\sounds\\");
    EXPECT_EQ(settings.GetLastVideoFolder(), L"Z:\\films\\");
    EXPECT_TRUE(settings.GetCurrentSlideOnly());
    EXPECT_TRUE(settings.GetFollowCursor()) << "not stored";
    const CRecordSettings& record = settings.GetRecordSettings();
    EXPECT_EQ(record.GetAudioDevice(), L"2");
    EXPECT_EQ(record.GetVideoDevice(), L"\\\\?\\camera");
    EXPECT_EQ(record.GetVideoFormat().width, 640u);
    EXPECT_EQ(record.GetVideoFormat().height, 480u);
    EXPECT_EQ(record.GetVideoFormat().frameRate, 29.97);
    // 29.97 is cut to 29, not rounded to 30. The exact comparison above can hold only because more
    // than this whole number is stored.
    EXPECT_EQ(ReadDword(kRecord, L"VideoFmtRate"), 29u) << "the whole number stays where older versions read it";
}

TEST_F(CSettingsTest, ARateStoredAsAWholeNumberMatchesByItsWholeFrames)
{
    // Without exact text only whole frames count: a stored 29 matches 29.97 but not 30.0. With the
    // text 29.97 the rates must nearly agree: 29.9705 matches, while 29.0 does not, although its
    // whole part is the same. In the last row the text's whole part, 29, contradicts the stored
    // 25, so the text is ignored and 25.5 matches by its whole frames.
    struct SCase {
        const char* why;
        std::uint32_t whole;
        const wchar_t* exact; // null: no exact value stored
        double loaded;
        double device;
        bool matches;
    } const cases[] = {
        {"older version", 29, nullptr, 29.0, 29.97, true},
        {"older version, other rate", 29, nullptr, 29.0, 30.0, false},
        {"exact", 29, L"29.97", 29.97, 29.9705, true},
        {"exact, other rate", 29, L"29.97", 29.97, 29.0, false},
        {"stale exact text", 25, L"29.97", 25.0, 25.5, true},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.why);
        // Each row gets an empty registry in place of the fixture's, because exact text left by an
        // earlier row or its Save would change what a row without text loads.
        win32_testing::ScratchFolder own;
        win32_testing::ScopedEnvironment scoped("WIN32_REGISTRY_DIR", own.LinuxPath().c_str());
        WriteDword(kRecord, L"VideoFmtW", 320);
        WriteDword(kRecord, L"VideoFmtH", 240);
        WriteDword(kRecord, L"VideoFmtRate", row.whole);
        if (row.exact)
            WriteString(kRecord, L"VideoFmtRateExact", row.exact);
        CSettings settings;
        settings.Load();
        const CRecordSettings& record = settings.GetRecordSettings();
        EXPECT_EQ(record.GetVideoFormat().frameRate, row.loaded);
        EXPECT_EQ(record.MatchesVideoFormat(320, 240, row.device), row.matches);
        // The height differs here, so there is no match whatever the rate.
        EXPECT_FALSE(record.MatchesVideoFormat(320, 200, row.device));

        // Saved again, a whole number stays a whole number.
        settings.Save();
        // If Save turned a loaded 29 into an exact 29.0, the first row's device at 29.97 would
        // stop matching after one round trip.
        CSettings again;
        again.Load();
        EXPECT_EQ(again.GetRecordSettings().MatchesVideoFormat(320, 240, row.device), row.matches);
    }
}

TEST_F(CSettingsTest, CacheFolderIsMadeUnderTheTemporaryFolder)
{
    CSettings settings;
    const std::wstring folder = settings.GetCacheFolder();
    // Fatal on failure, because back() on an empty string is undefined.
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), L'\\');
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the folder begins with the temporary path.
    EXPECT_EQ(folder.rfind(dvkutils::get_temp_path(), 0), 0u);
    EXPECT_NE(folder.find(L"Corvale Tamberly"), std::wstring::npos);
}

} // namespace
