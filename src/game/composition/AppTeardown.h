#pragma once

#include "engine/reset/AppTeardown.h"

namespace Platform
{
class CApplication;
class CContainer;
} // namespace Platform

namespace OrvaneEngine
{
class CEngineHost;
class CProjectContext;
} // namespace OrvaneEngine

namespace Morvik
{

/// Takes the running game apart for the exit handler: the scenes, the tweens, the bundles, the project context and,
/// last, the application. It outlives the project container, which it destroys, so the composition owns it and
/// finds the project's services when each step needs them.
class CAppTeardown final : public OrvaneEngine::IAppTeardown
{
public:
    CAppTeardown(Platform::CApplication& application, OrvaneEngine::CEngineHost& host) : _application(application), _host(host) {}

    void KeepAcrossSceneLoads(Platform::CObject& root) override;
    void KillAllTweens() override;
    Platform::CTask<> LoadBlankScene() override;
    void DestroyAllSceneObjects(const Platform::CObject& kept) override;
    void DestroyPersistentScene(const Platform::CObject& kept) override;
    void UnloadAllBundles() override;
    void DestroyProjectContext() override;
    Platform::CTask<> UnloadUnusedAssets() override;
    void Quit() override;

private:
    Platform::CContainer& Project() const;
    OrvaneEngine::CProjectContext* FindProjectContext() const;

    Platform::CApplication& _application;
    OrvaneEngine::CEngineHost& _host;
};

} // namespace Morvik
