// The GDI+ tests' small pictures, one in each format the stand-in decodes.

#include "Seeds.h"

#include <TestPictures.h>

namespace seeds {

namespace {

std::string Text(const std::vector<BYTE>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

void WritePictureSeeds(const std::filesystem::path& folder)
{
    WriteFile(folder / "picture.png", Text(Png()));
    WriteFile(folder / "picture.jpg", Text(Jpeg()));
    WriteFile(folder / "picture.gif", Text(Gif()));
    WriteFile(folder / "picture.bmp", Text(Bmp()));
}

} // namespace seeds
