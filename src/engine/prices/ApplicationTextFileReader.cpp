#include "engine/prices/ApplicationTextFileReader.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace OrvaneEngine
{

std::string CApplicationTextFileReader::GetFileContent(std::string_view relativePath)
{
    std::filesystem::path path = _baseDirectory / std::filesystem::path(relativePath);
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        throw std::runtime_error("cannot read the text file " + path.string());
    }
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

} // namespace OrvaneEngine
