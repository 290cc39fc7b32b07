// Opening and saving presentations of 50 to 800 slides with 50 narration
// tracks: the package read, the serializers and the store's load, then the
// store's save and the package write after a small edit. Target: each under
// 100 ms at 200 slides, and the cost per slide flat from 50 to 800 slides.

#include "LargeDeck.h"

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/CMediaFileInfo.h>
#include <libpresentation/CPresentationInfoStore.h>
#include <libpresentation/CSerializerPresentation.h>
#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlides.h>

#include <genswf/PptPresentation.h>

#include <powerpoint/standin.h>

#include <MediaFixtures.h>

#include <win32/path.h>
#include <win32_testing/scratch_folder.h>

#include <boost/make_shared.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace libpresentation;
using Clock = std::chrono::steady_clock;

constexpr int kTracks = 50;
constexpr int kRepeats = 5;

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// ru_maxrss is in KiB on Linux. It is the highest value since the process started and never falls,
// so a row of the table also carries the peaks of the rows before it.
long PeakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// One opened deck, from the file to the loaded model. Its constructor is the whole of what the
// benchmark times as opening, and its lifetime bounds the presentation's in the application, so
// that the next round opens the file afresh.
class COpenedDeck {
public:
    COpenedDeck(ppt::CApplication& application, const std::wstring& deck) : application_(application)
    {
        BSTR name = SysAllocString(deck.c_str());
        CComPtr<PowerPoint::_Presentation> opened;
        const HRESULT hr = application.Presentations().Open(name, PowerPoint::msoFalse, PowerPoint::msoFalse,
                                                            PowerPoint::msoFalse, &opened);
        // Freed before the result is looked at, so the throw below doesn't leak the string.
        SysFreeString(name);
        if (FAILED(hr))
            throw std::runtime_error("the deck does not open");
        serializer = boost::make_shared<CSerializerPresentation>(genswf::CPptPresentation::Create(opened));
        model = CPresentationInfoStore::Load(serializer);
    }
    ~COpenedDeck()
    {
        // The order matters: the model and the serializer let go of the presentation before the
        // application's list is cleared. Left to the members' own destruction, they would be
        // released only after Clear.
        model.reset();
        serializer.reset();
        application_.Presentations().Clear();
    }
    COpenedDeck(const COpenedDeck&) = delete;
    COpenedDeck& operator=(const COpenedDeck&) = delete;

    void Save()
    {
        // Two steps, both timed as saving: the store writes the model into the serializer, then
        // the serializer saves the presentation.
        CPresentationInfoStore::Save(serializer.get(), *model);
        serializer->Save();
    }

    boost::shared_ptr<ISerializerPresentation> serializer;
    boost::shared_ptr<IPresentation> model;

private:
    ppt::CApplication& application_;
};

// The best times so far; the huge starting values lose to the first real measurement.
struct SResult {
    double open = 1e300;
    double save = 1e300;
};

// Writes a deck of `slides` slides, adds the narration once untimed, then opens, edits and saves
// that same file kRepeats times. Returns the smallest open and save times, which may come from
// different rounds.
SResult Measure(ppt::CApplication& application, const win32_testing::ScratchFolder& folder, const std::wstring& wav,
                int slides)
{
    const std::string name = "deck" + std::to_string(slides) + ".pptx";
    bench::WriteLargeDeck(folder.LinuxPath() + "/" + name, slides);
    const std::wstring deck = folder.Path(std::wstring(name.begin(), name.end()));

    // The narration: tracks spread evenly over the slides, stored once.
    {
        // The block closes this deck before the timed rounds open the file again.
        COpenedDeck opened(application, deck);
        const media::CMediaFileInfo info = media::GetMediaFileInfo(wav);
        ISlides& list = *opened.model->GetSlides();
        for (int k = 0; k < kTracks; ++k) {
            // With 200 slides the tracks land on slides 0, 4, 8 and so on up to 196. With 4
            // slides, tracks 0 to 12 share slide 0, and the k milliseconds added to the start keep
            // their starts apart.
            const ISlide& slide = list.GetSlide(static_cast<unsigned int>(k * slides / kTracks));
            opened.model->GetNarration()->GetAudioTracks()->Add(boost::make_shared<media::CAudioTrack>(
                wav, slide.GetStartTime() + static_cast<std::uint32_t>(k), info.GetDuration(), 0, 0, 1, 48000));
        }
        opened.Save();
    }

    SResult best;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        const Clock::time_point start = Clock::now();
        COpenedDeck opened(application, deck);
        const Clock::time_point read = Clock::now();
        // Checked between the two timed spans, so it costs neither of them; it also shows that the
        // previous save kept every slide and track.
        if (opened.model->GetSlides()->GetCount() != static_cast<unsigned int>(slides) ||
            opened.model->GetNarration()->GetAudioTracks()->GetCount() != static_cast<unsigned int>(kTracks))
            throw std::runtime_error("the deck did not come back whole");
        // An edit, so that the save has something to write.
        media::IMediaTrack& track = *opened.model->GetNarration()->GetAudioTracks()->GetTrack(0);
        // The shift adds up over the rounds, as each one opens what the last one saved, so every
        // save has a new value to store.
        track.SetStartTime(track.GetStartTime() + 1);
        const Clock::time_point edited = Clock::now();
        opened.Save();
        const Clock::time_point saved = Clock::now();
        // Closing the deck happens after `saved`, at the end of the round, and is not counted.
        best.open = std::min(best.open, Milliseconds(read - start));
        best.save = std::min(best.save, Milliseconds(saved - edited));
    }
    return best;
}

} // namespace

/// Arguments, when given, are the slide counts to measure in place of 50 to 800.
int main(int argc, char** argv)
{
    try {
        win32_testing::ScratchFolder folder;
        const std::string wav = folder.LinuxPath() + "/voice.wav";
        fixtures::WriteWav(wav, {1, 48000, 1, 1.0, false});
        CComPtr<ppt::CApplication> application = ppt::CApplication::Create();

        std::printf("Opening and saving with %d tracks (best of %d)\n", kTracks, kRepeats);
        std::printf("%8s %10s %10s %10s %12s %10s\n", "slides", "open ms", "save ms", "total ms", "ms a slide",
                    "peak MiB");
        std::vector<int> counts = {50, 100, 200, 400, 800};
        if (argc > 1) {
            counts.clear();
            // Text that isn't a number reads as 0 and is raised to 4, the fewest slides
            // WriteLargeDeck can produce.
            for (int i = 1; i < argc; ++i)
                counts.push_back(std::max(4, std::atoi(argv[i])));
        }
        bool met = true;
        double first = 0, last = 0;
        for (int slides : counts) {
            const SResult result = Measure(*application, folder, win32::FromLinuxPath(wav), slides);
            const double total = result.open + result.save;
            const double perSlide = total / slides;
            std::printf("%8d %10.1f %10.1f %10.1f %12.3f %10ld\n", slides, result.open, result.save, total, perSlide,
                        PeakMiB());
            // The 100 ms limits are judged at 200 slides only; when other counts are given, just
            // the flatness test below decides.
            if (slides == 200 && (result.open >= 100 || result.save >= 100))
                met = false;
            // Flatness compares the first count with the last: if 50 slides cost 2 ms each, 800
            // may cost up to 4 ms each. A single count is compared with itself and passes.
            if (slides == counts.front())
                first = perSlide;
            last = perSlide;
        }
        // Flat within a factor of two: the machine's noise, not the square of the slides.
        if (last > 2 * first)
            met = false;
        std::printf("target (200 slides: open and save each under 100 ms; flat cost a slide): %s\n",
                    met ? "met" : "missed");
        // A missed target is only printed; the exit code is 1 for exceptions alone.
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_open_save: %s\n", error.what());
        return 1;
    }
}
