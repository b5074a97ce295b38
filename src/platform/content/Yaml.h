#pragma once

#include "platform/json/Json.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform
{

/// Reads authored YAML into the same value tree as JSON. Plain scalars become booleans, numbers or null as
/// they read; quoted ones stay texts. Every map gets a "__line" member (from 1) for error messages.
/// Throws CContentError with the file and line of a syntax error.
CJson ParseYaml(std::string_view text, std::string_view file);
/// Reads a YAML file the same way; its errors name it `name`, or its path when that is empty.
/// Throws CContentError when the file cannot be read.
CJson LoadYamlFile(const std::filesystem::path& path, std::string_view name = {});

/// The file below the content folder that an authored include names: "ui/button" is layouts/ui/button.yaml, else the
/// same below templates/ or scenes/. Throws CContentError when none holds it; a name may not climb out with "..".
std::string IncludedFile(const std::filesystem::path& content, std::string_view name);

} // namespace Platform
