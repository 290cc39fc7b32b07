#pragma once

namespace libtamberly::recorder {

/// A camera picture format. Two formats are equal when their sizes are equal
/// and their rates differ by less than 0.001 frames per second.
struct VideoFormat {
    int width = 0;
    int height = 0;
    /// Frames per second; 0.0 when the device gives none.
    double frameRate = 0.0;

    bool operator==(const VideoFormat& other) const;
    bool operator!=(const VideoFormat& other) const { return !(*this == other); }
};

/// Orders by width, height, then the rate in whole thousandths. Comparing
/// tolerantly would not be a strict weak ordering (29.9695, 29.97 and 29.9705
/// would chain), so the map key is quantised while equality stays tolerant.
struct VideoFormatLess {
    bool operator()(const VideoFormat& left, const VideoFormat& right) const;
};

} // namespace libtamberly::recorder
