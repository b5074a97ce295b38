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
/// Files are looked for in the search folders on first use.
class CFontLibrary final
{
public:
    static constexpr std::string_view DefaultFont = "RobotoCondensed-Regular";

    /// Searches the system's font folder.
    CFontLibrary();
    ~CFontLibrary();

    /// A face by name from a file of one's own (index picks a face of a collection).
    void Register(std::string name, std::string path, int faceIndex = 0);

    /// The named face, or null when no such file is found.
    CFontFace* Face(std::string_view name);
    /// The named face (or the default one when it is missing) followed by its fallbacks that exist.
    const std::vector<CFontFace*>& Chain(std::string_view name);

private:
    std::optional<std::pair<std::string, int>> Locate(std::string_view name);
    std::vector<std::string> DefaultFallbacks(std::string_view name) const;

    std::vector<std::string> _folders;
    std::map<std::string, std::pair<std::string, int>, std::less<>> _registered;
    std::map<std::string, std::vector<std::string>, std::less<>> _fallbacks;
    std::map<std::string, std::unique_ptr<CFontFace>, std::less<>> _faces;
    std::map<std::string, std::vector<CFontFace*>, std::less<>> _chains;
    std::map<std::string, std::string, std::less<>> _scanned;
    bool _folderScanned = false;
};

} // namespace Platform
