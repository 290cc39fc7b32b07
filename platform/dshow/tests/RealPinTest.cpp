/*
 * Checks how a pin over an open device changes its format. SetFormat turns the wanted type into
 * options, opens the device again with them and looks at the type that comes back; if that does
 * not fit, it opens the device once more with no options. A fake device takes the place of the
 * opening function and records the options of each call, so the order of the openings is checked
 * as well as the outcome. The formats a pin lists come from OfferedFormats.
 */
#include "real_pin.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

using dshow::testing::SAudioFormat;
using dshow::testing::SVideoFormat;
using Options = std::map<std::string, std::string>;

// Takes the rate first, while SAudioFormat has the channels first.
CMediaType Sound(DWORD rate, WORD channels, WORD bits = 16)
{
    return dshow::AudioType(SAudioFormat{channels, rate, bits});
}

std::vector<CMediaType> MicrophoneTable()
{
    std::vector<CMediaType> types;
    for (const SAudioFormat& mode :
         {SAudioFormat{1, 8000, 16}, SAudioFormat{2, 8000, 16}, SAudioFormat{1, 44100, 16}, SAudioFormat{2, 44100, 16}})
        types.push_back(dshow::AudioType(mode));
    return types;
}

TEST(RealPinTest, ListsTheOpenedFormatFirstAndOnlyOnce)
{
    const std::vector<CMediaType> table = MicrophoneTable();
    // A format that is already in the table moves to the front, and the others keep their order.
    const auto inTable = dshow::OfferedFormats(Sound(44100, 1), table);
    const std::vector<CMediaType> reordered{Sound(44100, 1), Sound(8000, 1), Sound(8000, 2), Sound(44100, 2)};
    EXPECT_EQ(inTable, reordered);

    // A format the table lacks, here 8-bit sound, is put in front of the whole table, which makes
    // five entries.
    const auto outside = dshow::OfferedFormats(Sound(22050, 2, 8), table);
    ASSERT_EQ(outside.size(), table.size() + 1);
    EXPECT_EQ(outside.front(), Sound(22050, 2, 8));
    EXPECT_TRUE(std::equal(table.begin(), table.end(), outside.begin() + 1));
}

// A device that records how it is opened and gives, for options it was not
// told of, its default.
struct SFakeDevice {
    CMediaType defaultType;
    // Three outcomes: a type is what the device opens with, an empty optional means that it will
    // not open, and options not listed here give the default type.
    std::map<Options, std::optional<CMediaType>> gives;
    std::vector<Options> opens;

    AVFormatContext* operator()(const Options& options, CMediaType& type, LONG& sampleSize)
    {
        // Recorded before the outcome is known, so refused openings count too.
        opens.push_back(options);
        const auto found = gives.find(options);
        if (found != gives.end() && !found->second)
            return nullptr;
        type = found != gives.end() ? *found->second : defaultType;
        sampleSize = 100;
        // An empty context is enough to count as open; null is the sign of failure.
        return avformat_alloc_context();
    }
};

// GetFormat hands over a type that the caller has to free, so it is copied into a CMediaType
// first.
CMediaType CurrentFormat(IAMStreamConfig& config)
{
    AM_MEDIA_TYPE* type = nullptr;
    EXPECT_EQ(config.GetFormat(&type), S_OK);
    CMediaType current(*type);
    DeleteMediaType(type);
    return current;
}

TEST(RealPinTest, ChoosingAFormatReopensTheDeviceInItOrFallsBackToTheDefault)
{
    const CMediaType camera = dshow::VideoType(SVideoFormat{MEDIASUBTYPE_YUY2, 640, 480, 333333, false});
    const CMediaType wideCamera = dshow::VideoType(SVideoFormat{MEDIASUBTYPE_YUY2, 1280, 720, 333333, false});
    // The driver reports its rate rounded otherwise than it lists it.
    const CMediaType wideAsOpened = dshow::VideoType(SVideoFormat{MEDIASUBTYPE_YUY2, 1280, 720, 333667, false});
    const Options mono8k{{"channels", "1"}, {"sample_rate", "8000"}};
    // Asks for the rate as the mode lists it, 333333, and not for the 333667 the driver reports
    // once open.
    const Options wide{{"framerate", "10000000/333333"}, {"input_format", "yuyv422"}, {"video_size", "1280x720"}};
    // The opened type serves twice: the pin starts out with it, and the fake gives it as the
    // default. The opens field holds the options expected for each reopening, in order; the
    // opening before the pin was made is not among them.
    struct SCase {
        const char* name;
        CMediaType opened;
        std::vector<CMediaType> modes;
        CMediaType wanted;
        std::map<Options, std::optional<CMediaType>> gives;
        HRESULT result;
        std::vector<Options> opens;
        CMediaType current;
    };
    // An empty pair of braces after mono8k is a set of no options, meaning a reopening at the
    // default. In "the opened format" the braces are an empty list: the device already runs that
    // way and is not reopened. In the camera case 333667 is accepted for 333333, and the pin goes
    // on reporting the listed rate; a microphone at 48000 instead of 8000 is refused.
    const SCase cases[] = {
        {"microphone gives it",
         Sound(48000, 2),
         MicrophoneTable(),
         Sound(8000, 1),
         {{mono8k, Sound(8000, 1)}},
         S_OK,
         {mono8k},
         Sound(8000, 1)},
        {"microphone gives another rate",
         Sound(48000, 2),
         MicrophoneTable(),
         Sound(8000, 1),
         {{mono8k, Sound(48000, 1)}},
         VFW_E_INVALIDMEDIATYPE,
         {mono8k, {}},
         Sound(48000, 2)},
        {"microphone will not open so",
         Sound(48000, 2),
         MicrophoneTable(),
         Sound(8000, 1),
         {{mono8k, std::nullopt}},
         VFW_E_INVALIDMEDIATYPE,
         {mono8k, {}},
         Sound(48000, 2)},
        {"the opened format", Sound(48000, 2), MicrophoneTable(), Sound(48000, 2), {}, S_OK, {}, Sound(48000, 2)},
        {"camera at a rounded rate",
         camera,
         {wideCamera},
         wideCamera,
         {{wide, wideAsOpened}},
         S_OK,
         {wide},
         wideCamera},
    };
    for (const SCase& c : cases) {
        auto* filter = new dshow::CDeviceFilter(dshow::CLSID_SimulatedMicrophone);
        CComPtr<IBaseFilter> hold(static_cast<IBaseFilter*>(filter));
        SFakeDevice device{c.opened, c.gives, {}};
        // Passed by reference, because a copied device would record the openings where the test
        // cannot see them.
        auto* pin = new dshow::CRealPin(filter, std::ref(device), avformat_alloc_context(),
                                        dshow::OfferedFormats(c.opened, c.modes), 100);
        CMediaType wanted = c.wanted;
        EXPECT_EQ(pin->SetFormat(&wanted), c.result) << c.name;
        EXPECT_EQ(device.opens, c.opens) << c.name;
        EXPECT_EQ(CurrentFormat(*pin), c.current) << c.name;
        // A refused choice is cleared: every format is offered again.
        CMediaType second;
        EXPECT_EQ(pin->GetMediaType(1, &second), c.result == S_OK ? VFW_S_NO_MORE_ITEMS : S_OK) << c.name;
    }
}

TEST(RealPinTest, NoChoiceReopensTheDefault)
{
    auto* filter = new dshow::CDeviceFilter(dshow::CLSID_SimulatedMicrophone);
    CComPtr<IBaseFilter> hold(static_cast<IBaseFilter*>(filter));
    const Options stereo8k{{"channels", "2"}, {"sample_rate", "8000"}};
    SFakeDevice device{Sound(44100, 1), {{stereo8k, Sound(8000, 2)}}, {}};
    auto* pin = new dshow::CRealPin(filter, std::ref(device), avformat_alloc_context(),
                                    dshow::OfferedFormats(Sound(44100, 1), MicrophoneTable()), 100);
    CMediaType wanted = Sound(8000, 2);
    ASSERT_EQ(pin->SetFormat(&wanted), S_OK);
    // A null type takes the choice back: the device is opened again with no options and returns to
    // 44100 mono.
    EXPECT_EQ(pin->SetFormat(nullptr), S_OK);
    EXPECT_EQ(device.opens, (std::vector<Options>{stereo8k, {}}));
    EXPECT_EQ(CurrentFormat(*pin), Sound(44100, 1));
    // No choice is left to take back, so the device must not be opened a third time.
    EXPECT_EQ(pin->SetFormat(nullptr), S_OK);
    EXPECT_EQ(device.opens.size(), 2u);
}

} // namespace
