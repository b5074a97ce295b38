#include "engine/lifecycle/SceneReset.h"

#include "engine/events/RootEventBus.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/OrvaneFramework.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace OrvaneEngine
{

CSceneReset::CSceneReset(OrvaneFramework::COrvaneFramework& framework, CRootEventBus& rootEventBus)
    : _framework(framework), _rootEventBus(rootEventBus), _scenes(CEngineHost::Current().Scenes())
{
}

void CSceneReset::ResetScenes()
{
    _framework.DestroyAllScenes();
    LoadBlankScene().Forget();
}

Platform::CTask<> CSceneReset::LoadBlankScene()
{
    LoadScene(std::string(BlankSceneName), {});
    return Platform::CompletedTask();
}

Platform::CScene& CSceneReset::LoadBaseSceneAgain(std::string name, const CSceneBuilder& build)
{
    _rootEventBus.Clear();
    return LoadScene(std::move(name), build);
}

Platform::CScene& CSceneReset::LoadScene(std::string name, const CSceneBuilder& build)
{
    for (auto* scene : _scenes.Scenes())
    {
        if (scene != &_scenes.Persistent())
        {
            _scenes.Unload(*scene);
        }
    }
    auto& scene = _scenes.Create(std::move(name));
    _scenes.SetActiveScene(scene);
    if (build)
    {
        build(scene);
    }
    _scenes.MarkLoaded(scene);
    return scene;
}

} // namespace OrvaneEngine
