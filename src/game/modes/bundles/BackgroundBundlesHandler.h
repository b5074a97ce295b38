#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CBundleBackgroundDownloader;
class CRequiredBundlesProvider;
struct CBackgroundBundleDownloadBlockSignal;
struct CGameModeLoadedSignal;
struct CGameModeLoadStartedSignal;

/// Decides when the background download runs: after every completed game-mode load unless the armory holds it back,
/// and never across a game-mode load.
class CBackgroundBundlesHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CBackgroundBundlesHandler(CBundleBackgroundDownloader& downloader, CRequiredBundlesProvider& requiredBundlesProvider,
                              OrvaneEngine::IEventBus& eventBus)
        : _downloader(downloader), _requiredBundlesProvider(requiredBundlesProvider), _eventBus(eventBus)
    {
    }

    void Initialize() override;

private:
    void OnGameModeLoadStarted(const CGameModeLoadStartedSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void OnBlock(const CBackgroundBundleDownloadBlockSignal& signal);

    CBundleBackgroundDownloader& _downloader;
    CRequiredBundlesProvider& _requiredBundlesProvider;
    OrvaneEngine::IEventBus& _eventBus;
    bool _blocked = false;
};

} // namespace Morvik
