/*
 * Reads a whole text file under the base directory, and throws an error naming the joined path
 * when it cannot be read.
 */
#include "engine/prices/ApplicationTextFileReader.h"

#include "platform/device/Files.h"

#include <stdexcept>

namespace OrvaneEngine
{

std::string CApplicationTextFileReader::GetFileContent(std::string_view relativePath)
{
    std::filesystem::path path = _baseDirectory / std::filesystem::path(relativePath);
    auto text = Platform::ReadFile(path);
    if (!text)
    {
        throw std::runtime_error("cannot read the text file " + path.string());
    }
    return std::move(*text);
}

} // namespace OrvaneEngine
