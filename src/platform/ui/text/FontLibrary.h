#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

class CFontFace;

/// The fonts texts name, by file name without extension ("RobotoCondensed-Bold"), with the fallbacks that supply
/// the characters a font lacks: Cyrillic and Vietnamese, Devanagari and CJK come from Noto faces of the same weight.
/// Files are looked for in the system's font folder on first use.
class CFontLibrary final
{
public:
    static constexpr std::string_view DefaultFont = "RobotoCondensed-Regular";

    CFontLibrary();
    ~CFontLibrary();

    /// The named face, or null when no such file is found.
    CFontFace* Face(std::string_view name);
    /// The named face (or the default one when it is missing) followed by its fallbacks that exist.
    const std::vector<CFontFace*>& Chain(std::string_view name);

private:
    static constexpr std::string_view FontFolder = "/usr/share/fonts";

    std::optional<std::string> Locate(std::string_view name);
    static std::vector<std::string> Fallbacks(std::string_view name);

    std::map<std::string, std::unique_ptr<CFontFace>, std::less<>> _faces;
    std::map<std::string, std::vector<CFontFace*>, std::less<>> _chains;
    std::map<std::string, std::string, std::less<>> _scanned;
    bool _folderScanned = false;
};

} // namespace Platform
