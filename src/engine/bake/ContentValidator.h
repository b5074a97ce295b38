#pragma once

#include "engine/bake/ContentBaker.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Platform
{
class CJson;
}

namespace OrvaneEngine
{

class ITextKeys;

/// Checks authored trees (layouts, scenes, templates) the way the game will load them: the YAML read, includes
/// and overrides expanded, every object built with the registered components and fields, required references
/// set; and what their fields name: assets ("models/x.gltf#Mesh", "sounds/ui/click.wav") present in the bake,
/// sprites (fields named sprite or ...Sprite) in an atlas, text keys (fields named key or ...Key) in the
/// language file. Includes are names below content/layouts/, then content/templates/ and content/scenes/.
/// Animation clips and graphs are read as the animation library reads them.
class CContentValidator final
{
public:
    /// Keys may be null: a named text key is then a fault, as there is nothing to find it in.
    CContentValidator(SBakeSettings settings, const ITextKeys* keys);
    ~CContentValidator();

    /// The faults of one source, each "file:line: what"; the files it read (below content/) go into read.
    std::vector<std::string> Validate(const std::string& source, std::set<std::string>& read);

    /// Whether a source is something this checks.
    static bool IsTree(const std::string& source);
    static bool IsAnimation(const std::string& source);

private:
    std::vector<std::string> ValidateTree(const std::string& source, std::set<std::string>& read);
    std::vector<std::string> ValidateAnimation(const std::string& source);
    const Platform::CJson& Include(std::string_view name, std::set<std::string>& read);
    void CheckAuthored(const Platform::CJson& node, const std::string& file, std::vector<std::string>& problems);
    void CheckValues(const Platform::CJson& value, const std::string& field, const std::string& where, std::vector<std::string>& problems);
    void CheckAsset(const std::string& path, const std::string& where, std::vector<std::string>& problems);
    void LoadSprites();

    SBakeSettings _settings;
    const ITextKeys* _keys;
    std::map<std::string, std::unique_ptr<Platform::CJson>, std::less<>> _includes;
    std::vector<std::string> _pendingIncludes;
    std::map<std::string, std::string, std::less<>> _includeFiles;
    std::map<std::string, std::set<std::string>, std::less<>> _meshNames;
    std::set<std::string, std::less<>> _sprites;
    bool _spritesLoaded = false;
};

} // namespace OrvaneEngine
