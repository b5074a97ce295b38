/*
 * Connects the ad layer's placeholder screen with the local ad network. HandOver finds the screen
 * under the loaded root and introduces the two to each other; TakeBack detaches the screen from
 * the network, so later shows cannot reach it.
 */
#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "game/modes/bundles/BundleIds.h"
#include "game/shell/TopLayerCanvas.h"

namespace Tessaro
{
class CLocalMediationSdk;
}

namespace Morvik
{

class CUiAdPlaceholderScreen;

/// The base scene's ad layer, over every menu: the local network's placeholder screen.
class CAdsCanvas final : public CTopLayerCanvas
{
public:
    static constexpr const char* LayoutPath = "layouts/ads/ads_canvas.json";
    static constexpr int LayoutBundleId = static_cast<int>(EBundleId::Scene_Base_Core);

    CAdsCanvas(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, Platform::CObject& parent, OrvaneEngine::ILogger& logger,
               OrvaneEngine::IBundleManager& bundleManager, Platform::CServiceRef<Tessaro::CLocalMediationSdk> network)
        : CTopLayerCanvas(instantiator, parent, logger, bundleManager, {LayoutBundleId, LayoutPath}), _network(network)
    {
    }

    // Null until HandOver has found a screen under the root, so callers must check.
    CUiAdPlaceholderScreen* Screen() const { return _screen ? _screen.Get() : nullptr; }

private:
    void HandOver(Platform::CObject& root) override;
    void TakeBack() override;

    // May be empty when no local network is bound; HandOver and TakeBack check it before use.
    Platform::CServiceRef<Tessaro::CLocalMediationSdk> _network;
    Platform::CRef<CUiAdPlaceholderScreen> _screen;
};

} // namespace Morvik
