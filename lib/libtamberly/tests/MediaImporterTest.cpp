/*
 * Lets the importer read real WAV files from a temporary folder and checks where the tracks land
 * on the timeline. The importer gets the cursor, the existing tracks, the resource folder and the
 * dialog from its host; the fake host answers from public fields and collects the tracks it is
 * handed, grouped into steps. A test therefore fills in the host, calls ImportAudio and then reads
 * the steps. The last test calls the copying of files directly.
 */
#include <libtamberly/IMediaImportHost.h>
#include <libtamberly/ImportDlg.h>
#include <libtamberly/MediaImporter.h>

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/IAudioTracks.h>
#include <libpresentation/IVideoTracks.h>
#include <libpresentation/ResourceFolder.h>

#include "FakeNarration.h"
#include "WavFixture.h"

#include <MediaFixtures.h>

#include <win32/path.h>

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <filesystem>
#include <fstream>

namespace {

using libpresentation::media::IAudioTrack;
using libpresentation::media::IMediaTrack;

// Answers at once from its fields instead of showing a window. It has to stay copyable, because
// the host hands out copies of it.
class CFakeDialog : public libtamberly::import::IImportDlg {
public:
    INT_PTR DoModal(HWND) override { return result; }
    std::vector<std::wstring> GetFileNames() const override { return files; }
    bool GetCopyToResourceFolder() const override { return copy; }
    unsigned int GetInsertPosition() const override { return mode; }

    // With 1 the import goes ahead; the test of a cancelled dialog sets 2.
    INT_PTR result = 1;
    std::vector<std::wstring> files;
    bool copy = false;
    // As the placement cases show, 0 inserts at the slide under the cursor, 1 at the cursor and 2
    // after the existing tracks.
    unsigned int mode = 1;
};

/// Records what the import does: each step of the history is a list of tracks.
class CFakeHost : public libtamberly::IMediaImportHost {
public:
    bool IsPresentationOpen() const override { return open; }
    unsigned int GetCursorTime() const override { return cursor; }
    bool GetSlideStartAtCursor(unsigned int& start) const override
    {
        // Written even when the result is false. The case without a slide thus proves that the
        // importer goes by the result: it expects 0, not the 3000 written here.
        start = slideStart;
        return slideAtCursor;
    }
    boost::shared_ptr<libpresentation::media::IAudioTracks> GetAudioTracks() override { return audio; }
    boost::shared_ptr<libpresentation::media::IVideoTracks> GetVideoTracks() override { return video; }
    boost::shared_ptr<libpresentation::CResourceFolder> GetResourceFolder() override { return folder; }
    std::unique_ptr<libtamberly::import::IImportDlg> CreateImportDialog(bool, bool) override
    {
        ++dialogs;
        // The importer gets its own copy, so a test must fill in the dialog's fields before it
        // starts the import.
        return std::make_unique<CFakeDialog>(dialog);
    }
    void ImportAudioTrack(const boost::shared_ptr<IAudioTrack>& track, bool owns) override
    {
        // A track imported outside a group is a step of its own; inside one it joins the step that
        // BeginTrackOperation opened.
        if (!grouping)
            steps.emplace_back();
        steps.back().push_back(track);
        // Keeps the flag of the last track only.
        ownsCopies = owns;
    }
    void ImportVideoTrack(const boost::shared_ptr<libpresentation::media::IVideoTrack>&, bool) override {}
    void BeginTrackOperation(const std::wstring&) override
    {
        // The step is opened before any track arrives, so a group without tracks would show up as
        // an empty step.
        grouping = true;
        steps.emplace_back();
    }
    void EndTrackOperation() override { grouping = false; }

    bool open = true;
    unsigned int cursor = 0;
    bool slideAtCursor = false;
    unsigned int slideStart = 0;
    boost::shared_ptr<libtamberly::testing::CFakeAudioTracks> audio =
        boost::make_shared<libtamberly::testing::CFakeAudioTracks>();
    boost::shared_ptr<libtamberly::testing::CFakeVideoTracks> video =
        boost::make_shared<libtamberly::testing::CFakeVideoTracks>();
    // Null unless a test sets it; only the test that copies files does.
    boost::shared_ptr<libpresentation::CResourceFolder> folder;
    CFakeDialog dialog;
    int dialogs = 0;
    bool grouping = false;
    bool ownsCopies = false;
    std::vector<std::vector<boost::shared_ptr<IAudioTrack>>> steps;
};

class CMediaImporterTest : public ::testing::Test {
protected:
    std::wstring Wav(const std::string& name, int ms) { return fixtures::WriteMonoWav(files, name, ms); }
    void AddTrack(unsigned int start, unsigned int duration)
    {
        host.audio->Add(
            boost::make_shared<libpresentation::media::CAudioTrack>(L"Z:\\x.wav", start, duration, 0, 0, 1, 8000));
    }
    // Start and end trim of each track in a step. A step that does not exist makes at() throw,
    // which fails the test.
    std::vector<std::pair<unsigned int, unsigned int>> Placed(unsigned int step = 0) const
    {
        std::vector<std::pair<unsigned int, unsigned int>> placed;
        for (const auto& track : host.steps.at(step))
            placed.emplace_back(track->GetStartTime(), track->GetTrimEnd());
        return placed;
    }

    fixtures::CTempFolder files;
    // Declared before the importer, which is constructed with it.
    CFakeHost host;
    libtamberly::CMediaImporter importer{host};
};

TEST_F(CMediaImporterTest, PlacesTracksWithoutCoveringOthers)
{
    struct SCase {
        const char* why;
        unsigned int mode, cursor;
        bool slide;
        std::vector<std::pair<unsigned int, unsigned int>> existing; // start, duration
        int fileMs;
        unsigned int start, trimEnd;
    };
    // In the second case 4000 ms from 5000 would reach 9000, but the next track starts at 8000, so
    // 1000 is trimmed. In the third the cursor lies inside a track, and the new one goes to the
    // latest end, 2000 + 500 = 2500. In the fourth the latest end is 6000, from the track that
    // started first, not 2500 from the last one.
    const SCase cases[] = {
        {"empty timeline at the cursor", 1, 5000, false, {}, 1200, 5000, 0},
        {"the next track limits the trim", 1, 5000, false, {{8000, 1000}}, 4000, 5000, 1000},
        {"inside a track: after the tracks", 1, 500, false, {{0, 1000}, {2000, 500}}, 1000, 2500, 0},
        {"after a long track that started first", 1, 2100, false, {{0, 6000}, {2000, 500}}, 1000, 6000, 0},
        {"after the tracks with none", 2, 5000, false, {}, 1000, 0, 0},
        {"after the tracks", 2, 0, false, {{100, 900}}, 1000, 1000, 0},
        {"at the slide under the cursor", 0, 5000, true, {}, 1000, 3000, 0},
        {"no slide under the cursor", 0, 5000, false, {}, 1000, 0, 0},
    };
    for (const SCase& c : cases) {
        // One host serves all the cases, so the tracks and steps of the previous case have to go.
        host.audio->tracks.clear();
        host.steps.clear();
        for (const auto& [start, duration] : c.existing)
            AddTrack(start, duration);
        host.cursor = c.cursor;
        host.slideAtCursor = c.slide;
        host.slideStart = 3000;
        host.dialog.mode = c.mode;
        host.dialog.files = {Wav("a.wav", c.fileMs)};
        importer.ImportAudio(nullptr);
        // Ends the test if the step is missing, since the lines below index into it.
        ASSERT_EQ(host.steps.size(), 1u) << c.why;
        EXPECT_EQ(Placed(), (std::vector<std::pair<unsigned int, unsigned int>>{{c.start, c.trimEnd}})) << c.why;
        // Trimming leaves the media's own length alone: the second case still reports 4000.
        EXPECT_EQ(host.steps[0][0]->GetMediaDuration(), static_cast<unsigned int>(c.fileMs)) << c.why;
    }
}

TEST_F(CMediaImporterTest, SeveralFilesFollowEachOtherAsOneStepAndUnreadableOnesAreLeftOut)
{
    host.cursor = 1000;
    const std::wstring broken = win32::FromLinuxPath(files.Path("broken.wav"));
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the import reads the file.
    std::ofstream(files.Path("broken.wav")) << "not a sound";
    host.dialog.files = {Wav("a.wav", 1000), broken, Wav("b.wav", 500), Wav("c.wav", 700)};
    importer.ImportAudio(nullptr);
    ASSERT_EQ(host.steps.size(), 1u);
    // Each track starts where the one before it ends: 1000 + 1000 = 2000, then 2000 + 500 = 2500.
    // The unreadable file leaves no gap.
    EXPECT_EQ(Placed(), (std::vector<std::pair<unsigned int, unsigned int>>{{1000, 0}, {2000, 0}, {2500, 0}}));
    // Without copying, the tracks refer to the user's own files, which the presentation must not
    // own.
    EXPECT_FALSE(host.ownsCopies);
}

TEST_F(CMediaImporterTest, ACancelledDialogChangesNothing)
{
    host.dialog.result = 2;
    // A readable file is offered, so only the dialog's result can keep it out.
    host.dialog.files = {Wav("a.wav", 1000)};
    importer.ImportAudio(nullptr);
    EXPECT_TRUE(host.steps.empty());
}

TEST_F(CMediaImporterTest, NothingOpenFailsBeforeTheDialog)
{
    host.open = false;
    // The inner handler checks the message and throws the exception on, so that the outer macro
    // can still check its type.
    EXPECT_THROW(
        {
            try {
                importer.ImportAudio(nullptr);
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "presentation not opened");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(host.dialogs, 0);
}

TEST_F(CMediaImporterTest, CopiesOfTwoFilesWithOneNameAreBothKept)
{
    // The folders have to exist before files are written or copied into them.
    std::filesystem::create_directories(files.Path("one"));
    std::filesystem::create_directories(files.Path("two"));
    std::filesystem::create_directories(files.Path("resources"));
    host.folder = boost::make_shared<libpresentation::CResourceFolder>(win32::FromLinuxPath(files.Path("resources")));
    host.dialog.copy = true;
    // Same name but different lengths, so a copy that replaced the other would show in the
    // durations below.
    host.dialog.files = {Wav("one/talk.wav", 1000), Wav("two/talk.wav", 400)};
    importer.ImportAudio(nullptr);
    ASSERT_EQ(host.steps.size(), 1u);
    ASSERT_EQ(host.steps[0].size(), 2u);
    const std::wstring first = host.steps[0][0]->GetPath();
    const std::wstring second = host.steps[0][1]->GetPath();
    EXPECT_NE(first, second);
    // Finding the folder at position 0 means that the path begins with it.
    EXPECT_EQ(first.rfind(host.folder->GetSubfolderPath(libpresentation::CResourceFolder::kAudio), 0), 0u);
    EXPECT_EQ(host.steps[0][0]->GetMediaDuration(), 1000u);
    EXPECT_EQ(host.steps[0][1]->GetMediaDuration(), 400u);
    EXPECT_TRUE(host.ownsCopies);
}

TEST(CopyFilesToResourceFolderTest, FailsForListsThatDoNotPairAndForAFailedCopy)
{
    fixtures::CTempFolder files;
    std::ofstream(files.Path("a.wav")) << "a";
    const std::wstring a = win32::FromLinuxPath(files.Path("a.wav"));
    const std::wstring copy = win32::FromLinuxPath(files.Path("copy.wav"));
    // Empty lists count as a failure, not as a copy with nothing to do.
    EXPECT_FALSE(libtamberly::CopyFilesToResourceFolder({}, {}));
    EXPECT_FALSE(libtamberly::CopyFilesToResourceFolder({a}, {copy, copy}));
    // The added letter names a file that does not exist.
    EXPECT_FALSE(libtamberly::CopyFilesToResourceFolder({a + L"x"}, {copy}));
    // The same source and target succeed once the lists pair and the file exists, so the failures
    // above are due to their arguments.
    EXPECT_TRUE(libtamberly::CopyFilesToResourceFolder({a}, {copy}));
    EXPECT_TRUE(std::filesystem::exists(files.Path("copy.wav")));
}

} // namespace
