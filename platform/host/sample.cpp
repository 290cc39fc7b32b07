// Writes the sample presentation that scripts/run opens when it is given none:
// the tests' fixture package (titled slides with notes, animation steps and transitions).

#include <powerpoint_testing/pptx_fixture.h>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tamberly-sample OUTPUT.pptx\n");
        return 2;
    }
    try {
        fixture::WriteZip(argv[1], fixture::Parts());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tamberly-sample: %s\n", error.what());
        return 1;
    }
    return 0;
}
