#pragma once

#include "platform/app/FrameLoop.h"
#include "platform/scene/SceneManager.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/instantiation/BuiltInResources.h"

namespace TestSupport
{

/// A frame loop over scenes of its own on the fixture's scheduler, with the built-in resources and the engine host
/// on it: what a windowless application gives the engine. A fixture holds one where it would declare these itself,
/// so that what it declares before outlives the scenes and what it declares after goes first.
struct CHostedLoop
{
    explicit CHostedLoop(Platform::CScheduler& scheduler) : Loop(scheduler, Scenes) {}

    Platform::CSceneManager Scenes;
    Platform::CFrameLoop Loop;
    OrvaneEngine::CBuiltInResources Resources;
    OrvaneEngine::CEngineHost Host{Loop, Resources};
};

} // namespace TestSupport
