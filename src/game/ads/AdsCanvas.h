#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IBundleManager;
class ILogger;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace Platform
{
class CObject;
}

namespace Tessaro
{
class CLocalMediationSdk;
}

namespace Morvik
{

class CUiAdPlaceholderScreen;

/// The base scene's ad layer, over every menu: the local network's placeholder screen. It is made from its layout
/// once the scene has started.
class CAdsCanvas final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr const char* LayoutPath = "layouts/ads/ads_canvas.json";
    static constexpr int LayoutBundleId = 2000;

    CAdsCanvas(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, Platform::CObject& parent, OrvaneEngine::ILogger& logger,
               OrvaneEngine::IBundleManager& bundleManager, Tessaro::CLocalMediationSdk* network)
        : _instantiator(instantiator), _parent(parent), _logger(logger), _bundleManager(bundleManager), _network(network)
    {
    }

    void Initialize() override;

    CUiAdPlaceholderScreen* Screen() const { return _screen ? _screen.Get() : nullptr; }

private:
    OrvaneEngine::OrvaneFramework::COrvaneInstantiator& _instantiator;
    Platform::CObject& _parent;
    OrvaneEngine::ILogger& _logger;
    OrvaneEngine::IBundleManager& _bundleManager;
    Platform::CServiceRef<Tessaro::CLocalMediationSdk> _network;
    Platform::CRef<CUiAdPlaceholderScreen> _screen;
};

} // namespace Morvik
