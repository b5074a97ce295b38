/*
 * Turns a font name into an ordered list of faces to search for characters. Chain asks Face for
 * the named font or the default, then adds the fallbacks for its weight; Face loads the file that
 * Locate finds by its stem. Loaded faces and chains are not dropped before the library itself, so
 * the returned pointers and references last as long as it does.
 */
#include "platform/ui/text/FontLibrary.h"

#include "platform/core/Log.h"
#include "platform/ui/text/FontFace.h"

#include <filesystem>

namespace Platform
{

CFontLibrary::CFontLibrary() = default;

CFontLibrary::~CFontLibrary() = default;

std::optional<std::string> CFontLibrary::Locate(std::string_view name)
{
    if (!_folderScanned)
    {
        // Set before the scan, so a missing or unreadable folder is not tried again.
        _folderScanned = true;
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(FontFolder, std::filesystem::directory_options::skip_permission_denied,
                                                                     error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        {
            const auto& path = it->path();
            auto extension = path.extension().string();
            if (extension == ".ttf" || extension == ".otf" || extension == ".ttc")
            {
                // The first file met with a given stem is kept; a later Name.otf does not replace
                // Name.ttf.
                _scanned.try_emplace(path.stem().string(), path.string());
            }
        }
    }
    if (auto it = _scanned.find(name); it != _scanned.end())
    {
        return it->second;
    }
    return std::nullopt;
}

CFontFace* CFontLibrary::Face(std::string_view name)
{
    if (auto it = _faces.find(name); it != _faces.end())
    {
        return it->second.get();
    }
    std::unique_ptr<CFontFace> face;
    if (auto location = Locate(name))
    {
        try
        {
            face = std::make_unique<CFontFace>(std::string(name), *location);
        }
        catch (const std::exception& error)
        {
            LogError("font {}: {}", name, error.what());
        }
    }
    else
    {
        LogError("no font file named {} in the font folders", name);
    }
    auto* found = face.get();
    // A null is stored too, so a missing or broken font is logged once rather than at each
    // request.
    _faces.emplace(std::string(name), std::move(face));
    return found;
}

std::vector<std::string> CFontLibrary::Fallbacks(std::string_view name)
{
    bool bold = name.find("Bold") != std::string_view::npos || name.find("Black") != std::string_view::npos;
    if (bold)
    {
        // Regular faces close the list for characters that the bold ones lack.
        return {"NotoSans-Bold", "NotoSansDevanagari-Bold", "NotoSansCJK-Bold", "NotoSans-Regular", "NotoSansCJK-Regular"};
    }
    return {"NotoSans-Regular", "NotoSansDevanagari-Regular", "NotoSansCJK-Regular"};
}

const std::vector<CFontFace*>& CFontLibrary::Chain(std::string_view name)
{
    if (auto it = _chains.find(name); it != _chains.end())
    {
        return it->second;
    }
    std::vector<CFontFace*> chain;
    std::string primary = name.empty() ? std::string(DefaultFont) : std::string(name);
    if (auto* face = Face(primary))
    {
        chain.push_back(face);
    }
    else if (auto* fallback = Face(DefaultFont))
    {
        chain.push_back(fallback);
    }
    for (const auto& fallbackName : Fallbacks(primary))
    {
        // The primary can be its own fallback, as NotoSans-Regular is, and must not appear twice.
        if (auto* face = Face(fallbackName); face && std::find(chain.begin(), chain.end(), face) == chain.end())
        {
            chain.push_back(face);
        }
    }
    return _chains.emplace(primary, std::move(chain)).first->second;
}

} // namespace Platform
