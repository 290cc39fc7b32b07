// The language file the program ships, and a small one in UTF-16.

#include "Seeds.h"

#include <fstream>
#include <iterator>

namespace seeds {

// Copies the shipped file byte for byte and builds a small one in another encoding beside it.
void WriteLanguageFileSeeds(const std::filesystem::path& folder)
{
    std::ifstream shipped(SHIPPED_LANGUAGE_FILE, std::ios::binary);
    WriteFile(folder / "shipped.xml",
              std::string(std::istreambuf_iterator<char>(shipped), std::istreambuf_iterator<char>()));
    const std::string small = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<language><messages>"
                              "<message id=\"TQ_OK\">OK</message><message id=\"TQ_TAB\">a\\tb</message>"
                              "</messages></language>\n";
    // The little-endian byte order mark, then a zero byte after each character: "O" becomes 4F 00.
    // This widening is right only while the text stays plain ASCII.
    std::string utf16 = "\xFF\xFE";
    for (const char c : small)
        utf16 += std::string{c, '\0'};
    WriteFile(folder / "utf16.xml", utf16);
}

} // namespace seeds
