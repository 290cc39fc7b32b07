/*
 * Compares picture formats by size and frame rate, for searching and for ordered containers.
 */
#include <libtamberly/VideoFormat.h>

#include <cmath>
#include <tuple>

namespace libtamberly::recorder {

namespace {

constexpr double kRateTolerance = 0.001;

long long QuantisedRate(double rate)
{
    return std::llround(rate / kRateTolerance);
}

} // namespace

bool VideoFormat::operator==(const VideoFormat& other) const
{
    return width == other.width && height == other.height && std::fabs(frameRate - other.frameRate) < kRateTolerance;
}

bool VideoFormatLess::operator()(const VideoFormat& left, const VideoFormat& right) const
{
    // Ordering uses whole steps of the tolerance, 29.97 being 29970, because "closer than 0.001"
    // is not transitive and could not give a consistent order.
    return std::make_tuple(left.width, left.height, QuantisedRate(left.frameRate)) <
           std::make_tuple(right.width, right.height, QuantisedRate(right.frameRate));
}

} // namespace libtamberly::recorder
