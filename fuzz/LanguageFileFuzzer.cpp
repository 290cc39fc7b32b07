// The language file: read from a file by the simple language file reader.

#include <libi18n/Exception.h>
#include <libi18n/LanguageSimpleFile.h>

#include <win32/path.h>
#include <win32_testing/scratch_folder.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

// Replaces one scratch file with the input, loads it through a reader made anew for each call and
// looks up a single text, so nothing a reader holds passes to the next input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const win32_testing::ScratchFolder* folder = new win32_testing::ScratchFolder();
    const std::string path = folder->LinuxPath() + "/language.xml";
    // The unnamed stream closes at the end of this statement, so the bytes are in the file before
    // Load opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    libi18n::CLanguageSimpleFile file;
    try {
        file.Load(win32::FromLinuxPath(path));
        (void)file.Translate(L"TQ_OK");
    } catch (const libi18n::CException&) {
    }
    return 0;
}
