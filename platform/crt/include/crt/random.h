#pragma once

namespace crt {

// Named apart from the C library's RAND_MAX macro, whose value differs.
constexpr int kRandMax = 0x7FFF;

/// The Microsoft run time's generator: one sequence for the whole process,
/// seeded with 1 until srand is called, values from 0 to kRandMax.
int rand();
void srand(unsigned int seed);

} // namespace crt
