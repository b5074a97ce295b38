#pragma once

#include "engine/lifecycle/instantiation/BuiltInResources.h"

namespace Platform
{
class CFrameLoop;
class CSceneManager;
class CScene;
} // namespace Platform

namespace OrvaneEngine
{

/// What the engine library needs of the running application: its frame loop, with the scenes and the
/// scheduler, and its built-in resources. The application makes one at start, before any scene loads, and
/// keeps it to the end; the framework object and the singletons, which exist once per process, reach it
/// through Current().
class CEngineHost final
{
public:
    CEngineHost(Platform::CFrameLoop& loop, CBuiltInResources& resources);
    ~CEngineHost();
    CEngineHost(const CEngineHost&) = delete;
    CEngineHost& operator=(const CEngineHost&) = delete;

    /// The application's host; throws std::logic_error when there is none.
    static CEngineHost& Current();
    static bool HasCurrent();

    Platform::CFrameLoop& Loop() const { return *_loop; }
    Platform::CSceneManager& Scenes() const;
    CBuiltInResources& Resources() const { return *_resources; }
    /// Where new objects go: the active scene, or the persistent one when no other is loaded.
    Platform::CScene& ActiveScene() const;

private:
    Platform::CFrameLoop* _loop;
    CBuiltInResources* _resources;
    CEngineHost* _previous;
};

} // namespace OrvaneEngine
