#include <libpresentation/Settings.h>

#include <dvkutils/path_utils.h>

#include <win32/path.h>
#include <win32_testing/scoped_environment.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using libpresentation::CSettings;

// The settings object lives for the whole process, so each test that makes its
// folder runs in a child process of its own. The child runs the test again from
// the start; it finds the parent's scratch folder in the environment and uses it
// as its temporary folder, so the parent can look at what the child left.
class SettingsTest : public ::testing::Test {
protected:
    SettingsTest()
        : scratch_(std::getenv(kShared) ? std::nullopt : std::make_optional<win32_testing::ScratchFolder>()),
          folder_(scratch_ ? scratch_->LinuxPath() : std::getenv(kShared)), shared_(kShared, folder_.c_str()),
          tmpdir_("TMPDIR", folder_.c_str())
    {
        ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    }

    std::filesystem::path SuiteFolder() const { return folder_ + "/Corvale Tamberly"; }

    static constexpr const char* kShared = "SETTINGS_TEST_FOLDER";
    std::optional<win32_testing::ScratchFolder> scratch_;
    std::string folder_;
    win32_testing::ScopedEnvironment shared_;
    win32_testing::ScopedEnvironment tmpdir_;
};

TEST(SettingsValuesTest, DurationsStartAsDefined)
{
    EXPECT_EQ(CSettings::GetMinimumStepDuration(), 1u);
    CSettings& settings = CSettings::Instance();
    EXPECT_EQ(&settings, &CSettings::Instance());
    EXPECT_EQ(settings.GetEmptySlideDuration(), 5000u);
    settings.SetEmptySlideDuration(100001);
    EXPECT_EQ(CSettings::Instance().GetEmptySlideDuration(), 100001u);
    settings.SetEmptySlideDuration(5000);
}

TEST_F(SettingsTest, TempFolderIsMadeOnceAndRemovedAtExit)
{
    EXPECT_EXIT(
        {
            CSettings& settings = CSettings::Instance();
            const std::wstring first = settings.GetTempFolder();
            const std::wstring second = settings.GetTempFolder();
            bool same = first == second && dvkutils::is_directory(first);
            // A file inside must go with the folder.
            std::FILE* out = nullptr;
            std::string linux_path;
            if (win32::ToLinuxPath(first + L"\\thumb.png", linux_path))
                out = std::fopen(linux_path.c_str(), "w");
            if (out)
                std::fclose(out);
            std::fprintf(stderr, "%s %ls", same && out ? "made" : "wrong", first.c_str());
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "made .*\\\\Corvale Tamberly\\\\~temp_[0-9]+_data$");

    // The child's folder is gone and the suite's folder stays.
    ASSERT_TRUE(std::filesystem::is_directory(SuiteFolder()));
    EXPECT_TRUE(std::filesystem::is_empty(SuiteFolder()));
}

TEST_F(SettingsTest, TempFolderFailureIsRetriedOnTheNextCall)
{
    EXPECT_EXIT(
        {
            auto refuses = [] {
                try {
                    CSettings::Instance().GetTempFolder();
                } catch (const std::invalid_argument& e) {
                    return std::string(e.what()) == "path is empty";
                }
                return false;
            };
            // No temporary folder: its name does not fit in MAX_PATH.
            setenv("TMPDIR", ("/" + std::string(300, 'x')).c_str(), 1);
            bool refused = refuses();
            setenv("TMPDIR", folder_.c_str(), 1);
            // A file in the way of the suite's folder stops every candidate.
            std::FILE* blocker = std::fopen((SuiteFolder().string()).c_str(), "w");
            if (blocker)
                std::fclose(blocker);
            refused = refuses() && refused;
            std::filesystem::remove(SuiteFolder());
            const std::wstring folder = CSettings::Instance().GetTempFolder();
            std::fprintf(stderr, "%s", refused && dvkutils::is_directory(folder) ? "retried" : "wrong");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "^retried$");
}

} // namespace
