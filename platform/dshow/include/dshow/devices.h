#pragma once

// The capture devices the system device enumerator lists. Tests (or the
// environment variable DSHOW_SIMULATED_DEVICES=1) set simulated ones: a
// camera that draws a moving test pattern and a microphone that plays a tone.
// Their samples are stamped with their own count (n pictures, n samples) in
// stream time, and each is delivered once the graph's clock reaches it, so a
// test drives capture with the virtual clock.

#include <dshow/types.h>

#include <string>
#include <vector>

namespace dshow::testing {

struct SVideoFormat {
    GUID subtype = MEDIASUBTYPE_YUY2; // RGB32, RGB24, YUY2, UYVY, I420, IYUV, NV12 or MJPG
    LONG width = 320;
    LONG height = 240;
    REFERENCE_TIME perFrame = 400000;
    /// RGB only: stored bottom-up (a positive biHeight).
    bool bottomUp = true;
};

struct SAudioFormat {
    WORD channels = 1;
    DWORD rate = 44100;
    WORD bits = 16;
};

struct SCamera {
    std::wstring name = L"Simulated Camera";
    std::wstring devicePath = L"\\\\?\\simulated#camera#0";
    /// Offered in order; the first is the default.
    std::vector<SVideoFormat> formats{SVideoFormat{}};
    /// Binding the moniker fails.
    bool failBind = false;
    /// IAMStreamConfig::SetFormat fails.
    bool failSetFormat = false;
    /// The filter has no pin at all.
    bool noCapturePin = false;
    /// After so many pictures the stream ends; -1 for no end.
    int pictures = -1;
};

struct SMicrophone {
    std::wstring name = L"Simulated Microphone";
    LONG waveInId = 0;
    std::vector<SAudioFormat> formats{SAudioFormat{}};
    double toneHz = 440.0;
    bool failBind = false;
    /// The filter has no pin at all.
    bool noCapturePin = false;
    /// The formats are offered as floating-point sound, never as PCM.
    bool noPcm = false;
    /// Stopping the filter stops it but reports a failure.
    bool failStop = false;
    /// After so many sample frames the stream ends; -1 for no end.
    long long frames = -1;
};

/// Replaces the simulated devices; empty lists leave none.
void SetSimulatedDevices(std::vector<SCamera> cameras, std::vector<SMicrophone> microphones);
/// Back to the environment's choice.
void ClearSimulatedDevices();

/// The test pattern's luma at a point of picture `index` (also the green of RGB pictures).
BYTE PatternLuma(int index, LONG x, LONG y);
/// The tone's sample `frame` of a 16-bit microphone.
SHORT ToneSample(double toneHz, DWORD rate, long long frame);

} // namespace dshow::testing
