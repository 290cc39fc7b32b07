// Writes every fuzz target's seed corpus into <folder>/<target>/.

#include "Seeds.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

namespace seeds {

// Replaces the whole file at `path`, whose folder must exist; binary mode keeps the bytes as
// given, without newline translation.
void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace seeds

// Exits with 2 for a wrong argument count, 1 when a folder or a writer throws, 0 otherwise. The
// first failure ends the run, and the corpora written before it stay on disk.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds FOLDER\n";
        return 2;
    }
    const struct {
        const char* target;
        void (*write)(const std::filesystem::path&);
    } corpora[] = {
        {"pptx", seeds::WritePptxSeeds},
        {"presentation_info", seeds::WritePresentationInfoSeeds},
        {"language_file", seeds::WriteLanguageFileSeeds},
        {"xml_dom", seeds::WriteXmlDomSeeds},
        {"media", seeds::WriteMediaSeeds},
        {"picture", seeds::WritePictureSeeds},
        {"cache_files", seeds::WriteCacheFilesSeeds},
    };
    try {
        for (const auto& corpus : corpora) {
            const std::filesystem::path folder = std::filesystem::path(argv[1]) / corpus.target;
            // Makes missing parents too and accepts a folder that is already there, so a repeated
            // run works; the writers need it in place.
            std::filesystem::create_directories(folder);
            corpus.write(folder);
        }
    } catch (const std::exception& error) {
        std::cerr << "fuzz_seeds: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
