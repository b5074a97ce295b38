#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace Platform
{
class CScene;
class CSceneManager;
} // namespace Platform

namespace Morvik
{

/// How a scene load treats the scenes already loaded.
enum class ESceneLoadMode : int
{
    /// The scene replaces every loaded scene (the persistent one stays).
    Single = 0,
    /// The scene joins the loaded ones.
    Additive = 1,
};

/// Makes the engine scenes the game loads by name: a scene's content is its authored file (content/scenes/**/<name>.yaml)
/// when there is one, then whatever the builder registered for its name adds (its context, in code-made scenes). A loaded scene is
/// announced to the engine (and so to the framework, which runs its context) once its content is there.
class CSceneBuilders final
{
public:
    using CBuilder = std::function<void(Platform::CScene&)>;

    CSceneBuilders(Platform::CSceneManager& scenes, std::filesystem::path contentFolder);

    /// Replaces the builder of that name.
    void Register(std::string sceneName, CBuilder builder);

    Platform::CScene& Load(const std::string& sceneName, ESceneLoadMode mode);
    /// Nothing happens for a scene that is not loaded.
    void Unload(const std::string& sceneName);

    Platform::CSceneManager& Scenes() const { return _scenes; }
    /// The content folder scenes are read from.
    const std::filesystem::path& ContentFolder() const { return _contentFolder; }
    /// The authored file of a scene below a content folder; empty when there is none.
    static std::filesystem::path AuthoredFile(const std::filesystem::path& contentFolder, const std::string& sceneName);
    /// Every authored file that loads have read so far, scenes and their includes, as names below the content folder:
    /// what a bake of the loaded scenes depends on.
    const std::set<std::string>& FilesRead() const { return _filesRead; }

private:
    void NoteRead(const std::filesystem::path& file);

    Platform::CSceneManager& _scenes;
    std::filesystem::path _contentFolder;
    std::map<std::string, CBuilder> _builders;
    std::set<std::string> _filesRead;
};

} // namespace Morvik
