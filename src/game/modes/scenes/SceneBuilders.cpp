/*
 * Turns a scene name into a live engine scene, filling it from YAML first and from code second.
 * Either source may be missing, so a name with neither gives an empty scene. Load marks the scene
 * as loaded last, and the set of files read keeps growing from one load to the next.
 */
#include "game/modes/scenes/SceneBuilders.h"

#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/json/Json.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Morvik
{

CSceneBuilders::CSceneBuilders(Platform::CSceneManager& scenes, std::filesystem::path contentFolder)
    : _scenes(scenes), _contentFolder(std::move(contentFolder))
{
}

void CSceneBuilders::Register(std::string sceneName, CBuilder builder)
{
    _builders[std::move(sceneName)] = std::move(builder);
}

std::filesystem::path CSceneBuilders::AuthoredFile(const std::filesystem::path& contentFolder, const std::string& sceneName)
{
    const auto folder = contentFolder / "scenes";
    if (!std::filesystem::is_directory(folder))
    {
        return {};
    }
    // Scenes sit in folders by location: content/scenes/afghanistan/AfghanistanBaseScene01.yaml.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        // The first match wins and directory order is unspecified, so scene file names must be
        // unique across the location folders.
        if (entry.is_regular_file() && entry.path().filename() == sceneName + ".yaml")
        {
            return entry.path();
        }
    }
    return {};
}

Platform::CScene& CSceneBuilders::Load(const std::string& sceneName, ESceneLoadMode mode)
{
    if (mode == ESceneLoadMode::Single)
    {
        for (auto* scene : _scenes.Scenes())
        {
            if (scene != &_scenes.Persistent())
            {
                _scenes.Unload(*scene);
            }
        }
    }
    auto& scene = _scenes.Create(sceneName);
    if (auto file = AuthoredFile(_contentFolder, sceneName); !file.empty())
    {
        Platform::CIncludedTrees includes(_contentFolder, &_filesRead);
        Platform::CTemplateLoader loader(includes.Source());
        // The include source records only what it reads itself, so the scene's own file is added
        // by hand.
        NoteRead(file);
        loader.Instantiate(Platform::LoadYamlFile(file.string()), scene, nullptr, file.string());
    }
    // Runs after the file's objects exist. An empty builder is skipped, since calling one would
    // throw.
    if (auto builder = _builders.find(sceneName); builder != _builders.end() && builder->second)
    {
        builder->second(scene);
    }
    // An exception above skips this and leaves the half-built scene in place for the caller to
    // unload.
    _scenes.MarkLoaded(scene);
    return scene;
}

void CSceneBuilders::NoteRead(const std::filesystem::path& file)
{
    _filesRead.insert(std::filesystem::relative(file, _contentFolder).generic_string());
}

void CSceneBuilders::Unload(const std::string& sceneName)
{
    if (auto* scene = _scenes.Find(sceneName))
    {
        _scenes.Unload(*scene);
    }
}

} // namespace Morvik
