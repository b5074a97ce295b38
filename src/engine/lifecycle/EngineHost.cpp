/*
 * Gives the rest of the engine one current host through a global pointer. Each new host remembers
 * the one before it and puts it back when destroyed, so nested hosts must go in the reverse order
 * of their making. The frame loop and the resources are borrowed and must outlive the host.
 */
#include "engine/lifecycle/EngineHost.h"

#include "platform/app/FrameLoop.h"
#include "platform/scene/SceneManager.h"

#include <stdexcept>

namespace OrvaneEngine
{

namespace
{
CEngineHost* g_currentHost = nullptr;
}

CEngineHost::CEngineHost(Platform::CFrameLoop& loop, CBuiltInResources& resources)
    : _loop(&loop), _resources(&resources), _previous(g_currentHost)
{
    g_currentHost = this;
}

CEngineHost::~CEngineHost()
{
    g_currentHost = _previous;
}

CEngineHost& CEngineHost::Current()
{
    if (!g_currentHost)
    {
        throw std::logic_error("the application has made no engine host");
    }
    return *g_currentHost;
}

bool CEngineHost::HasCurrent()
{
    return g_currentHost != nullptr;
}

Platform::CSceneManager& CEngineHost::Scenes() const
{
    return _loop->Scenes();
}

Platform::CScene& CEngineHost::ActiveScene() const
{
    Platform::CScene* active = Scenes().ActiveScene();
    return active ? *active : Scenes().Persistent();
}

} // namespace OrvaneEngine
