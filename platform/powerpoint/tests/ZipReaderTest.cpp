/*
 * Checks that a package reader limits the total size of what it reads from one archive, using a
 * zip written to a scratch folder.
 */
#include "pptx_xml.h"

#include <powerpoint_testing/pptx_fixture.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Many parts each under the part limit must not add up to unbounded work.
TEST(CZipReaderTest, RefusesReadsBeyondThePackagesBudget)
{
    win32_testing::ScratchFolder folder;
    const std::string path = folder.LinuxPath() + "/parts.zip";
    fixture::Entries entries;
    for (int i = 0; i < 3; ++i)
        fixture::Put(entries, "part" + std::to_string(i) + ".xml", std::string(1000, 'x'));
    fixture::WriteZip(path, entries);

    // Two parts use 2000 of the 2500 bytes; the third would bring the total to 3000.
    ppt::pptx::CZipReader reader(path, 2500);
    EXPECT_EQ(reader.Read("part0.xml").size(), 1000u);
    EXPECT_EQ(reader.Read("part1.xml").size(), 1000u);
    try {
        reader.Read("part2.xml");
        FAIL() << "the third read is beyond the budget";
    } catch (const ppt::pptx::SPackageError& error) {
        // Matching the text shows that the total was refused, not some other package error.
        EXPECT_NE(error.message.find(L"together larger than the limit"), std::wstring::npos) << error.message;
    }
}

} // namespace
