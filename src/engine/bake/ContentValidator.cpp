/*
 * Reads one authored file at a time and collects its faults as text, either by loading an
 * animation or by building a whole object tree in a throwaway scene. A tree is first expanded with
 * its includes, then the fields written in it and in newly met includes are checked for the texts,
 * sprites and assets they name, and last the tree is built and its required references tested.
 * Parsed includes, sprite names and mesh names are kept between calls, so one instance serves many
 * sources cheaply but does not notice files that change meanwhile. Sprites and models are looked
 * up in the output folder, so the steps that write them must have run before.
 */
#include "engine/bake/ContentValidator.h"

#include "platform/animation/AnimationLibrary.h"
#include "platform/content/Fields.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/bake/TextKeys.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace OrvaneEngine
{

using Platform::CContentError;
using Platform::CJson;

namespace
{

/// Marks every map of a file with the file's name, so errors about included parts name the file they are in.
void MarkFile(CJson& node, const std::string& file)
{
    if (node.IsObject())
    {
        node.Set("__file", file);
        for (auto& [key, value] : node.AsObject())
        {
            // Keys with two leading underscores hold marks, not authored data, so the mark just
            // set is passed over.
            if (!key.starts_with("__"))
            {
                MarkFile(value, file);
            }
        }
    }
    else if (node.IsArray())
    {
        for (auto& item : node.AsArray())
        {
            MarkFile(item, file);
        }
    }
}

/// Where a map was written: its own file where it came from an include, and its line.
std::string LocationOf(const CJson& node, const std::string& fallback)
{
    return Platform::WithLine(Platform::MarkedFile(fallback, node), node);
}

// The name is the one shown in messages ("content/scenes/a.yaml"), not the path on disk. Marking
// straight after the load lets a map keep its origin when it is later merged into another file's
// tree.
CJson ReadYamlMarked(const std::filesystem::path& path, const std::string& name)
{
    CJson json = Platform::LoadYamlFile(path, name);
    MarkFile(json, name);
    return json;
}

// Case counts: "key" and "titleKey" match, while "Key" alone and "hotkey" do not.
bool IsTextKeyField(const std::string& field)
{
    return field == "key" || (field.size() > 3 && field.ends_with("Key"));
}

// "sprite" and "iconSprite" match; "Sprite" alone and "sprites" do not.
bool IsSpriteField(const std::string& field)
{
    return field == "sprite" || (field.size() > 6 && field.ends_with("Sprite"));
}

// ASCII only, and without the slash, which the caller handles itself. A space is refused, so a
// sentence that happens to hold a slash is not taken for a path.
bool IsPathChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
}

/// "models/crate.gltf#Lid", "sounds/ui/click.wav", "textures/mark.png": what a field names below the content folder.
/// A top folder without dots, one or more names below it, the last with a known extension after at least one
/// character, and then a part's name on the same line.
bool LooksLikeAsset(std::string_view text)
{
    static constexpr std::array<std::string_view, 9> extensions{".gltf", ".glb", ".wav", ".png", ".jpg", ".jpeg", ".svg", ".json", ".yaml"};
    // For "models/crate.gltf#Lid" the hash is at 17, the path is "models/crate.gltf", the only
    // slash is at 6 and the file is "crate.gltf". Without a hash, substr takes the whole text as
    // the path.
    const std::size_t hash = text.find('#');
    if (hash != std::string_view::npos && text.find_first_of("\n\r", hash) != std::string_view::npos)
    {
        return false;
    }
    const std::string_view path = text.substr(0, hash);
    const std::size_t top = path.find('/');
    const std::size_t last = path.rfind('/');
    if (top == 0 || top == std::string_view::npos || path.substr(0, top).find('.') != std::string_view::npos)
    {
        return false;
    }
    for (std::size_t at = 0; at < path.size(); ++at)
    {
        // Every name is at least one character: no two slashes in a row, none at the end.
        if (path[at] == '/' ? at + 1 == path.size() || path[at + 1] == '/' : !IsPathChar(path[at]))
        {
            return false;
        }
    }
    const std::string_view file = path.substr(last + 1);
    // The size test asks for a name before the extension: "ui/a.png" passes, "ui/.png" does not.
    return std::ranges::any_of(extensions,
                               [file](std::string_view extension) { return file.size() > extension.size() && file.ends_with(extension); });
}

} // namespace

// The keys are held by plain pointer and not owned, so they must outlive the validator.
CContentValidator::CContentValidator(SBakeSettings settings, const ITextKeys* keys) : _settings(std::move(settings)), _keys(keys) {}

// Defined here because the header only declares CJson, and destroying the include cache needs the
// complete type.
CContentValidator::~CContentValidator() = default;

// The slash is part of each prefix, so only files inside these folders count. CheckAsset also uses
// this to recognise trees named by their bundled form.
bool CContentValidator::IsTree(const std::string& source)
{
    return (source.starts_with("layouts/") || source.starts_with("scenes/") || source.starts_with("templates/")) &&
           source.ends_with(".yaml");
}

bool CContentValidator::IsAnimation(const std::string& source)
{
    return source.starts_with("animation/") && source.ends_with(".yaml");
}

// A source that is not an animation is taken for a tree, so callers select sources with IsTree and
// IsAnimation first. Only content errors become faults here; other exceptions pass on to the
// caller.
std::vector<std::string> CContentValidator::Validate(const std::string& source, std::set<std::string>& read)
{
    try
    {
        return IsAnimation(source) ? ValidateAnimation(source) : ValidateTree(source, read);
    }
    catch (const CContentError& error)
    {
        // Errors found while building the tree carry their file; others (an ambiguous class name) get the source's.
        std::string what = error.what();
        return {what.starts_with("content/") ? what : "content/" + source + ": " + what};
    }
}

// Parses an include at its first use and answers later requests from the cache. Entries are not
// replaced or removed, so a returned reference stays good while further includes are added.
const CJson& CContentValidator::Include(std::string_view name, std::set<std::string>& read)
{
    auto found = _includes.find(name);
    if (found != _includes.end())
    {
        return *found->second;
    }
    const std::string below = Platform::IncludedFile(_settings.Content, name);
    // Noted before the load, so a file that fails to parse is still among those read.
    read.insert(below);
    auto json = std::make_unique<CJson>(ReadYamlMarked(_settings.Content / below, "content/" + below));
    // Its fields are checked once, with the source that first includes it.
    _pendingIncludes.push_back(std::string(name));
    // Kept by include name, so that ValidateTree can name the real file when it checks the pending
    // includes.
    _includeFiles[std::string(name)] = below;
    return *_includes.emplace(std::string(name), std::move(json)).first->second;
}

// Works on two forms of the tree: the authored one for what fields name, so that a fault is
// reported where it was written, and the expanded one for building objects and finding references.
std::vector<std::string> CContentValidator::ValidateTree(const std::string& source, std::set<std::string>& read)
{
    std::string file = "content/" + source;
    CJson authored = ReadYamlMarked(_settings.Content / source, file);
    Platform::CTemplateLoader loader([this, &read](std::string_view name) -> const CJson& { return Include(name, read); });
    // Expanding calls Include through the loader, which fills the pending list; the loop over that
    // list must therefore come afterwards.
    CJson expanded = loader.Expand(authored, file);
    std::vector<std::string> problems;
    // What the fields name outside the tree, checked where it is written: in this file, in the overrides it
    // sets, and in each file it includes.
    CheckAuthored(authored, file, problems);
    // Checking fields does not include further files, so the list cannot grow while it is walked.
    for (const auto& name : _pendingIncludes)
    {
        CheckAuthored(*_includes.at(name), "content/" + _includeFiles.at(name), problems);
    }
    _pendingIncludes.clear();
    // Built inactive, so no component wakes: only the tree, its components and their fields are made.
    expanded.Set("active", false);
    Platform::CScene scene("Validation");
    Platform::CObject* built = nullptr;
    try
    {
        built = &loader.Instantiate(expanded, scene, nullptr, file);
    }
    catch (const CContentError& error)
    {
        // Caught here rather than in Validate, so the faults already gathered from the fields are
        // returned along with this one.
        problems.push_back(error.what());
        return problems;
    }
    Platform::CObject& root = *built;

    // Required references: each problem names "Path#Class.field"; the authored component says where it was written.
    std::map<std::string, std::string> places;
    std::function<void(const CJson&, const std::string&)> index = [&](const CJson& node, const std::string& path)
    {
        if (const CJson* components = node.Find("components"))
        {
            for (const CJson& component : components->AsArray())
            {
                // The key has the form of a problem's beginning, such as "Panel/Title#CLabel". If
                // one object holds two components of the same type, the later one's place is kept.
                places[path + "#" + component.GetString("type", "")] = LocationOf(component, file);
            }
        }
        if (const CJson* children = node.Find("children"))
        {
            for (const CJson& child : children->AsArray())
            {
                std::string name = child.GetString("name", "Object");
                // The root's own path is ".", but its children start without it: a child is
                // "Panel" and its child "Panel/Title".
                index(child, path == "." ? name : path + "/" + name);
            }
        }
    };
    index(expanded, ".");
    for (const auto& problem : Platform::ValidateTree(root))
    {
        // The search for the dot starts at the hash, because the root's path is itself a dot:
        // ".#CMenu.target" gives ".#CMenu". A problem with no hash is kept whole, finds no place
        // and is reported against the file.
        std::string component = problem.substr(0, problem.find('.', problem.find('#')));
        auto place = places.find(component);
        problems.push_back((place == places.end() ? file : place->second) + ": " + problem);
    }

    root.Destroy();
    scene.FlushDestroyed();
    return problems;
}

// Visits the three places where an authored node can hold field values: its components, its
// overrides under "set", and its children in turn. Included content is not followed here;
// ValidateTree passes each newly included file separately.
void CContentValidator::CheckAuthored(const CJson& node, const std::string& file, std::vector<std::string>& problems)
{
    if (!node.IsObject())
    {
        return;
    }
    if (const CJson* components = node.Find("components"))
    {
        for (const CJson& component : components->AsArray())
        {
            if (const CJson* fields = component.Find("fields"))
            {
                CheckValues(*fields, "", LocationOf(*fields, LocationOf(component, file)), problems);
            }
        }
    }
    if (const CJson* sets = node.Find("set"))
    {
        std::string here = LocationOf(*sets, file);
        for (const auto& [target, fields] : sets->AsObject())
        {
            // The map also holds the file mark, which is no override target.
            if (!target.starts_with("__"))
            {
                CheckValues(fields, "", here, problems);
            }
        }
    }
    if (const CJson* children = node.Find("children"))
    {
        for (const CJson& child : children->AsArray())
        {
            CheckAuthored(child, file, problems);
        }
    }
}

// Descends to the strings and lets the name of the nearest field decide what each must be.
// Entering a map narrows the reported place to that map; entering a list keeps the field's name,
// so each item of a "sprite" list is checked as a sprite.
void CContentValidator::CheckValues(const CJson& value, const std::string& field, const std::string& where,
                                    std::vector<std::string>& problems)
{
    if (value.IsObject())
    {
        std::string here = LocationOf(value, where);
        // An entry of an authored dictionary ({key, value}) keys by an enumeration's name, not by a text.
        const bool dictionaryEntry = value.Contains("key") && value.Contains("value");
        for (const auto& [key, item] : value.AsObject())
        {
            // The marks must be skipped: a "__file" of "content/layouts/hud.yaml" looks like an
            // asset path and would be reported as missing. A lone "key" without a "value" beside
            // it is still checked as a text key.
            if (!key.starts_with("__") && !(dictionaryEntry && key == "key"))
            {
                CheckValues(item, key, here, problems);
            }
        }
        return;
    }
    if (value.IsArray())
    {
        for (const CJson& item : value.AsArray())
        {
            CheckValues(item, field, where, problems);
        }
        return;
    }
    // Numbers, flags and nulls name nothing, and an empty string counts as a field left unset.
    if (!value.IsString() || value.AsString().empty())
    {
        return;
    }
    const std::string& text = value.AsString();
    // The field's name is tested before the look of the text, so a path written in a sprite field
    // is sought among the sprites and not among the files.
    if (IsTextKeyField(field))
    {
        if (!_keys)
        {
            problems.push_back(where + ": " + field + " names the text key \"" + text +
                               "\", but content/texts has no English language file");
        }
        else if (!_keys->Contains(text))
        {
            problems.push_back(where + ": " + field + " names the text key \"" + text + "\", which " + _keys->Source() + " lacks");
        }
    }
    else if (IsSpriteField(field))
    {
        LoadSprites();
        if (!_sprites.contains(text))
        {
            problems.push_back(where + ": " + field + " names the sprite \"" + text + "\", which no atlas in content/atlases holds");
        }
    }
    else if (LooksLikeAsset(text))
    {
        CheckAsset(text, where + ": " + field, problems);
    }
}

// Accepts a file that the bake wrote or that the content folder holds, then checks the part after
// the hash for .gltf models.
void CContentValidator::CheckAsset(const std::string& path, const std::string& where, std::vector<std::string>& problems)
{
    auto hash = path.find('#');
    std::string file = path.substr(0, hash);
    // Five is the length of ".json": "layouts/hud.json" is accepted when content/layouts/hud.yaml
    // exists, even if no such .json file does.
    std::filesystem::path baked = _settings.Out / file;
    // A tree in a bundle is named as the bundle stores it, its source's path with .json for .yaml.
    bool bundledTree = file.ends_with(".json") && CContentValidator::IsTree(file.substr(0, file.size() - 5) + ".yaml") &&
                       std::filesystem::is_regular_file(_settings.Content / (file.substr(0, file.size() - 5) + ".yaml"));
    if (!bundledTree && !std::filesystem::is_regular_file(baked) && !std::filesystem::is_regular_file(_settings.Content / file))
    {
        problems.push_back(where + " names " + file + ", which neither content/ has nor the bake made");
        return;
    }
    if (hash == std::string::npos || !(file.ends_with(".gltf")))
    {
        return;
    }
    auto names = _meshNames.find(file);
    if (names == _meshNames.end())
    {
        std::set<std::string> meshes;
        // The baked model is preferred to a source of the same name.
        const auto text = Platform::ReadFile(std::filesystem::is_regular_file(baked) ? baked : _settings.Content / file);
        try
        {
            CJson gltf = CJson::Parse(text.value_or(std::string()));
            if (const CJson* list = gltf.Find("meshes"))
            {
                for (const CJson& mesh : list->AsArray())
                {
                    std::string name = mesh.GetString("name", "");
                    meshes.insert(name);
                    // A model's second and later primitives are named "Name.1", "Name.2".
                    for (std::size_t p = 1; p < mesh.At("primitives").Size(); ++p)
                    {
                        // A mesh "Crate" with three primitives gives "Crate", "Crate.1" and
                        // "Crate.2"; the first goes by the plain name.
                        meshes.insert(name + "." + std::to_string(p));
                    }
                }
            }
        }
        catch (const std::exception& failure)
        {
            // Nothing is cached on this path, so another field naming the same file reads it again
            // and gets its own report.
            problems.push_back(where + " names " + file + ", which is no model: " + failure.what());
            return;
        }
        names = _meshNames.emplace(file, std::move(meshes)).first;
    }
    std::string mesh = path.substr(hash + 1);
    if (!names->second.contains(mesh))
    {
        problems.push_back(where + " names the mesh \"" + mesh + "\", which " + file + " lacks");
    }
}

void CContentValidator::LoadSprites()
{
    if (_spritesLoaded)
    {
        return;
    }
    // Set before the folder is looked at, so a missing folder is not sought again; the names then
    // stay empty and each sprite field is reported.
    _spritesLoaded = true;
    std::filesystem::path folder = _settings.Out / "atlases";
    if (!std::filesystem::is_directory(folder))
    {
        return;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (entry.path().extension() != ".json")
        {
            continue;
        }
        CJson index = CJson::Parse(Platform::ReadFile(entry.path()).value_or(std::string()));
        if (const CJson* sprites = index.Find("sprites"))
        {
            for (const auto& [name, sprite] : sprites->AsObject())
            {
                // Names from the different atlases share one set, so it does not matter which
                // atlas holds a sprite.
                _sprites.insert(name);
            }
        }
    }
}

// Loads the file through the animation library and drops the result: a content error thrown there
// becomes the fault in Validate.
std::vector<std::string> CContentValidator::ValidateAnimation(const std::string& source)
{
    Platform::CAnimationLibrary library((_settings.Content / "animation").string());
    std::string name = source.substr(std::string("animation/").size());
    // Five is the length of ".yaml", which IsAnimation has made sure of: "animation/walk.yaml"
    // becomes "walk".
    name = name.substr(0, name.size() - 5);
    CJson json = Platform::LoadYamlFile((_settings.Content / source).string());
    // A graph has layers; anything else is a clip.
    if (json.Contains("layers"))
    {
        library.Graph(name);
    }
    else
    {
        library.Clip(name);
    }
    return {};
}

} // namespace OrvaneEngine
