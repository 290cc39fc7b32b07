/*
 * Generates pseudo-random numbers from one atomic state shared by all threads. After seed 1 the
 * state becomes 2745024, and its bits 16 to 30 give 41.
 */
#include <crt/random.h>

#include <atomic>

namespace crt {
namespace {
std::atomic<unsigned int> state{1};
}

int rand()
{
    unsigned int current = state.load();
    unsigned int next = 0;
    do {
        // When another thread has changed the state, the failed exchange reloads current and the
        // step is computed again, so no two calls consume the same step.
        next = current * 214013u + 2531011u;
    } while (!state.compare_exchange_weak(current, next));
    return static_cast<int>((next >> 16) & 0x7FFFu);
}

void srand(unsigned int seed)
{
    state.store(seed);
}

} // namespace crt
