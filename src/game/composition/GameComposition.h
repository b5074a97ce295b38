#pragma once

#include "game/composition/ProjectInstaller.h"

#include <memory>

namespace Platform
{
class CApplication;
class CContainer;
class CScene;
} // namespace Platform

namespace OrvaneEngine
{
class CBuiltInResources;
class CEngineHost;
} // namespace OrvaneEngine

namespace Morvik
{

class CAppTeardown;

/// Where the frame counter's canvas draws: over every menu, overlay and loading screen the game shows.
inline constexpr int FrameCounterSortOrder = 5000;

/// Adds the frame counter, hidden until the player's setting (or a debug build) shows it, on a canvas of its own.
void AddFrameCounter(Platform::CScene& scene);

/// Puts the whole game together in a running application: the engine host, the project context with its installers,
/// the framework, and the scenes the game loads by name; then boots it. The program keeps it for as long as it runs.
class CGameComposition final
{
public:
    CGameComposition(Platform::CApplication& application, SProjectSettings settings);
    ~CGameComposition();
    CGameComposition(const CGameComposition&) = delete;
    CGameComposition& operator=(const CGameComposition&) = delete;

    /// Builds the project container and loads the first scene.
    void Start();

private:
    void RegisterScenes(Platform::CContainer& project);

    Platform::CApplication& _application;
    SProjectSettings _settings;
    std::unique_ptr<OrvaneEngine::CBuiltInResources> _resources;
    std::unique_ptr<OrvaneEngine::CEngineHost> _host;
    std::unique_ptr<CAppTeardown> _teardown;
    bool _started = false;
};

} // namespace Morvik
