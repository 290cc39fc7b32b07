#pragma once

// The seed corpora of the fuzz targets, one writer per target, each writing
// small files into the folder it is given (which exists).

#include <filesystem>
#include <string>

namespace seeds {

void WriteFile(const std::filesystem::path& path, const std::string& bytes);

void WritePptxSeeds(const std::filesystem::path& folder);
void WritePresentationInfoSeeds(const std::filesystem::path& folder);
void WriteLanguageFileSeeds(const std::filesystem::path& folder);
void WriteXmlDomSeeds(const std::filesystem::path& folder);
void WriteMediaSeeds(const std::filesystem::path& folder);
void WritePictureSeeds(const std::filesystem::path& folder);
void WriteCacheFilesSeeds(const std::filesystem::path& folder);

} // namespace seeds
