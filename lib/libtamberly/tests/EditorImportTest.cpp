// The import over the editor controller: tracks go through the timeline
// controller into the history, and the dialog is the one the application installed.

#include "EditorFixture.h"

#include <libtamberly/CommandsList.h>
#include <libtamberly/IPresentationCursor.h>
#include <libtamberly/ImportDlg.h>
#include <libtamberly/MediaImporter.h>

#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>

#include "WavFixture.h"

#include <MediaFixtures.h>

#include <win32/path.h>

namespace {

using namespace libtamberly;

// Stands in for the import dialog: it shows nothing, returns 1 from DoModal at once and hands out
// the file list it was given, without asking for a copy to the resource folder.
class CScriptedDialog : public import::IImportDlg {
public:
    explicit CScriptedDialog(std::vector<std::wstring> files) : files_(std::move(files)) {}
    INT_PTR DoModal(HWND) override { return 1; }
    std::vector<std::wstring> GetFileNames() const override { return files_; }
    bool GetCopyToResourceFolder() const override { return false; }
    unsigned int GetInsertPosition() const override { return 1; }

private:
    std::vector<std::wstring> files_;
};

class CEditorImportTest : public test::CEditorTest {
protected:
    void SetUp() override
    {
        CEditorTest::SetUp();
        TakeOverThreeSlides();
    }
    // The installed factory may refer to locals of the test that has just ended, so it is removed
    // before anything else. This also keeps it from reaching the next test.
    void TearDown() override
    {
        import::SetImportDialogFactory(nullptr);
        CEditorTest::TearDown();
    }
    std::wstring Wav(const std::string& name, int ms) { return fixtures::WriteMonoWav(media, name, ms); }

    // Within this class the name hides the base fixture's media, which is the media controller
    // double.
    fixtures::CTempFolder media;
};

TEST_F(CEditorImportTest, ThreeFilesAreOneUndoStep)
{
    // The three lengths differ so that the start times show both the order and the placement: from
    // the cursor at 2000 each file begins where the one before ends, at 2000, 2000 + 1000 = 3000
    // and 3000 + 500 = 3500.
    const std::vector<std::wstring> files = {Wav("a.wav", 1000), Wav("b.wav", 500), Wav("c.wav", 700)};
    import::SetImportDialogFactory([&](bool, bool) { return std::make_unique<CScriptedDialog>(files);
});
Editor().GetPresentationCursor().SetPosition(2000);
CMediaImporter().ImportAudio(nullptr);

const auto audio = Editor().GetPresentation() -> GetNarration() -> GetAudioTracks();
ASSERT_EQ(audio->GetCount(), 3u);
// Three imported tracks make one history entry, so the single Undo below has to empty the list.
EXPECT_EQ(Editor().GetCommands().GetUndoCount(), 1u);
std::vector<std::uint32_t> starts;
for (unsigned int i = 0; i < audio->GetCount(); ++i)
    starts.push_back(audio->GetTrack(i)->GetStartTime());
EXPECT_EQ(starts, (std::vector<std::uint32_t>{2000, 3000, 3500}));

Editor().GetCommands().Undo(1);
EXPECT_EQ(audio->GetCount(), 0u);
} // namespace

TEST_F(CEditorImportTest, WithoutAnInstalledDialogNothingChanges)
{
    // No factory is installed in this test, so the import throws before any command reaches the
    // history.
    EXPECT_THROW(CMediaImporter().ImportAudio(nullptr), std::logic_error);
    EXPECT_EQ(Editor().GetCommands().GetUndoCount(), 0u);
}

} // namespace
