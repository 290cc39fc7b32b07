/*
 * Checks how the lists of cameras and microphones are built, searched and filtered, with simulated
 * DirectShow devices in place of hardware. A CSimulatedDevices object supplies the devices, so a
 * test makes it before it creates a list or asks whether a capture device is present, and keeps it
 * until the end. The format tests go one step further and look at how a camera's media types are
 * grouped by size and frame rate, and at how two formats compare.
 */
#include <libtamberly/AudioDevice.h>
#include <libtamberly/IMediaDeviceEnum.h>
#include <libtamberly/VideoDevice.h>

#include "SimulatedDevices.h"

#include <gtest/gtest.h>

using namespace libtamberly::recorder;
using libtamberly::testing::CameraFormat;
using libtamberly::testing::CSimulatedDevices;

namespace {

dshow::testing::SCamera Camera(const std::wstring& path, std::vector<dshow::testing::SVideoFormat> formats)
{
    dshow::testing::SCamera camera;
    camera.name = L"Camera " + path;
    camera.devicePath = path;
    camera.formats = std::move(formats);
    return camera;
}

dshow::testing::SMicrophone Microphone(LONG waveInId)
{
    dshow::testing::SMicrophone microphone;
    microphone.name = L"Microphone " + std::to_wstring(waveInId);
    microphone.waveInId = waveInId;
    return microphone;
}

TEST(CaptureDevicesTest, FormatsAreListedOnceWithEveryMediaTypeInOfferedOrder)
{
    // The I420 entry differs from the first by 0.0001 frames per second, so both become format 0
    // with two media types. 30.0 is 0.03 away and becomes format 1, so the four offers give three
    // formats.
    CSimulatedDevices devices(
        {Camera(L"cam",
                {CameraFormat(MEDIASUBTYPE_YUY2, 640, 480, 29.97), CameraFormat(MEDIASUBTYPE_I420, 640, 480, 29.9701),
                 CameraFormat(MEDIASUBTYPE_YUY2, 640, 480, 30.0), CameraFormat(MEDIASUBTYPE_RGB24, 320, 240, 15.0)})},
        {});
    const auto list = CreateMediaDeviceEnum();
    ASSERT_EQ(list->GetVideoDeviceCount(), 1);
    auto camera = boost::dynamic_pointer_cast<CVideoDevice>(list->GetVideoDevice(0));
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->GetName(), L"Camera cam");
    EXPECT_EQ(camera->GetId(), L"cam");
    ASSERT_EQ(camera->GetFormatCount(), 3);
    EXPECT_NEAR(camera->GetFormat(0).frameRate, 29.97, 0.001);
    EXPECT_NEAR(camera->GetFormat(1).frameRate, 30.0, 0.001);
    EXPECT_EQ(camera->GetFormat(2).width, 320);

    EXPECT_EQ(camera->GetSelectedMediaTypeCount(), 0);
    camera->SelectFormat(0);
    ASSERT_EQ(camera->GetSelectedMediaTypeCount(), 2);
    EXPECT_TRUE(IsEqualGUID(camera->GetSelectedMediaType(0).subtype, MEDIASUBTYPE_YUY2));
    EXPECT_TRUE(IsEqualGUID(camera->GetSelectedMediaType(1).subtype, MEDIASUBTYPE_I420));
    // With three formats, index 3 is one past the end: it leaves nothing selected instead of
    // throwing or keeping the selection made above.
    camera->SelectFormat(3);
    EXPECT_EQ(camera->GetSelectedMediaTypeCount(), 0);
    camera->SelectFormat(1);
    camera->ClearFormatSelection();
    EXPECT_EQ(camera->GetSelectedMediaTypeCount(), 0);
}

TEST(CaptureDevicesTest, FindFormatMatchesWithinAThousandthAndFallsBackToTheFirst)
{
    CSimulatedDevices devices({Camera(L"cam", {CameraFormat(MEDIASUBTYPE_YUY2, 320, 240, 15.0),
                                               CameraFormat(MEDIASUBTYPE_YUY2, 640, 480, 29.97),
                                               CameraFormat(MEDIASUBTYPE_YUY2, 640, 480, 30.0)})},
                              {});
    const auto camera = CreateMediaDeviceEnum()->GetVideoDevice(0);
    // No row asks for the first format, 320 x 240 at 15, so a 0 here can only be the fallback. By
    // the index alone a caller cannot tell the fallback from a real match on the first format.
    const struct {
        VideoFormat wanted;
        int index;
        const char* why;
    } cases[] = {
        {{640, 480, 29.9701}, 1, "within the tolerance"},
        {{640, 480, 30.0}, 2, "29.97 and 30 are two formats"},
        {{640, 480, 25.0}, 0, "a rate the camera does not offer"},
        {{1280, 720, 30.0}, 0, "a size the camera does not offer"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(camera->FindFormat(row.wanted), row.index) << row.why;
}

TEST(CaptureDevicesTest, VideoFormatLessIsAStrictWeakOrderingNearTheTolerance)
{
    // Tolerant comparison would call a ~ b and b ~ c but a < c.
    const VideoFormat a{640, 480, 29.9694}, b{640, 480, 29.9699}, c{640, 480, 29.9704};
    const VideoFormatLess less;
    EXPECT_FALSE(less(a, a));
    const bool ab = less(a, b), bc = less(b, c), ac = less(a, c);
    // An implication: if a < b and b < c, then a < c must hold. Sorting and ordered containers
    // rely on it.
    EXPECT_TRUE(!(ab && bc) || ac);
    // Width decides first: 320 sorts before 640 although its height and rate are the greater ones.
    EXPECT_TRUE(less(VideoFormat{320, 480, 60.0}, VideoFormat{640, 240, 1.0}));
    // Rates 0.0009 apart still count as equal, rates 0.001 apart no longer do.
    EXPECT_TRUE(VideoFormat({640, 480, 29.97}) == VideoFormat({640, 480, 29.9709}));
    EXPECT_FALSE(VideoFormat({640, 480, 29.97}) == VideoFormat({640, 480, 29.971}));
}

TEST(CaptureDevicesTest, DevicesAreFoundByTheirIdentifiers)
{
    CSimulatedDevices devices({Camera(L"\\\\?\\usb#a", {CameraFormat(MEDIASUBTYPE_YUY2, 320, 240, 30.0)}),
                               Camera(L"\\\\?\\usb#b", {CameraFormat(MEDIASUBTYPE_YUY2, 320, 240, 30.0)})},
                              {Microphone(0), Microphone(7)});
    const auto list = CreateMediaDeviceEnum();
    EXPECT_EQ(list->FindVideoDevice(L"\\\\?\\usb#b"), 1);
    // Identifiers are compared whole and with regard to case, so neither another case nor a mere
    // prefix finds a device; -1 means none.
    EXPECT_EQ(list->FindVideoDevice(L"\\\\?\\USB#B"), -1);
    EXPECT_EQ(list->FindVideoDevice(L"\\\\?\\usb#"), -1);
    // Pointers are compared, so both calls have to give the same object and not merely an equal
    // one.
    EXPECT_EQ(list->GetVideoDeviceById(L"\\\\?\\usb#a"), list->GetVideoDevice(0));
    EXPECT_FALSE(list->GetVideoDeviceById(L"gone"));
    ASSERT_EQ(list->GetAudioDeviceCount(), 2);
    // The audio identifier is the decimal text of the wave-in number, not the position: position 1
    // has the number 7.
    EXPECT_EQ(list->GetAudioDevice(1)->GetId(), L"7");
    EXPECT_EQ(list->GetAudioDevice(1)->GetName(), L"Microphone 7");
    EXPECT_EQ(list->FindAudioDevice(L"7"), 1);
    EXPECT_EQ(list->GetAudioDeviceById(L"0"), list->GetAudioDevice(0));
    EXPECT_FALSE(list->GetAudioDeviceById(L""));
}

TEST(CaptureDevicesTest, CamerasThatCannotBeOpenedAreLeftOut)
{
    auto held = Camera(L"held", {CameraFormat(MEDIASUBTYPE_YUY2, 320, 240, 30.0)});
    held.failBind = true;
    auto pinless = Camera(L"pinless", {CameraFormat(MEDIASUBTYPE_YUY2, 320, 240, 30.0)});
    pinless.noCapturePin = true;
    auto good = Camera(L"good", {CameraFormat(MEDIASUBTYPE_YUY2, 320, 240, 30.0)});
    CSimulatedDevices devices({held, pinless, good}, {});
    const auto list = CreateMediaDeviceEnum();
    // The two unusable cameras come first, so finding "good" at index 0 also shows that they leave
    // no gap in the numbering.
    ASSERT_EQ(list->GetVideoDeviceCount(), 1);
    EXPECT_EQ(list->GetVideoDevice(0)->GetId(), L"good");
    EXPECT_TRUE(libtamberly::HasVideoCaptureDevice());
    EXPECT_FALSE(libtamberly::HasAudioCaptureDevice());
}

TEST(CaptureDevicesTest, NoDevicesMeansEmptyLists)
{
    CSimulatedDevices devices({}, {});
    EXPECT_FALSE(libtamberly::HasVideoCaptureDevice());
    EXPECT_FALSE(libtamberly::HasAudioCaptureDevice());
    // The list object still exists and can be asked; it is just empty.
    EXPECT_EQ(CreateMediaDeviceEnum()->GetVideoDeviceCount(), 0);
}

} // namespace
