#pragma once

#include "platform/core/Task.h"

#include <functional>
#include <string>
#include <string_view>

namespace Platform
{
class CScene;
class CSceneManager;
} // namespace Platform

namespace OrvaneEngine
{

class CRootEventBus;

namespace OrvaneFramework
{
class COrvaneFramework;
}

/// The scene side of bringing the game back to a clean state. On a reset, every framework scene is torn down
/// and the loaded scenes are replaced by the empty scene "_Blank"; on a restart, the root bus forgets the scenes'
/// buses and the base scene is loaded again, so the whole boot runs anew. Objects kept across scene loads stay.
class CSceneReset final
{
public:
    static constexpr std::string_view BlankSceneName = "_Blank";

    /// Builds a scene's content into it, before it is announced as loaded.
    using CSceneBuilder = std::function<void(Platform::CScene&)>;

    CSceneReset(OrvaneFramework::COrvaneFramework& framework, CRootEventBus& rootEventBus);

    /// Tears every framework scene down, then replaces the loaded scenes by "_Blank".
    void ResetScenes();
    /// Replaces the loaded scenes by "_Blank"; the task ends once it has loaded, which is at once.
    Platform::CTask<> LoadBlankScene();
    /// Forgets the scenes' buses and replaces the loaded scenes by the base scene, built by the game.
    Platform::CScene& LoadBaseSceneAgain(std::string name, const CSceneBuilder& build);
    /// Unloads every scene but the persistent one, then makes, builds and announces a new scene of that name.
    Platform::CScene& LoadScene(std::string name, const CSceneBuilder& build);

private:
    OrvaneFramework::COrvaneFramework& _framework;
    CRootEventBus& _rootEventBus;
    Platform::CSceneManager& _scenes;
};

} // namespace OrvaneEngine
