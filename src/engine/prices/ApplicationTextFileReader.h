#pragma once

#include "engine/services/TextResourceReader.h"

#include <filesystem>

namespace OrvaneEngine
{

/// Reads a text file at a path relative to a base folder, as tools and tests read the shipped tables. The game reads
/// them as text resources instead (CTextResourceReader).
class CApplicationTextFileReader final : public ITextFileReader
{
public:
    explicit CApplicationTextFileReader(std::filesystem::path baseDirectory) : _baseDirectory(std::move(baseDirectory)) {}

    /// The whole text; throws std::runtime_error naming the file when it cannot be read.
    std::string GetFileContent(std::string_view relativePath) override;

private:
    std::filesystem::path _baseDirectory;
};

} // namespace OrvaneEngine
