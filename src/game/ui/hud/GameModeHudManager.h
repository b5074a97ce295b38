#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/hud/GameModeHudFactory.h"

#include <map>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CCanvasGroup;
class CRectTransform;
} // namespace Platform

namespace Morvik
{

class CGameModeHudBase;
struct CCloseFullscreenMenuRequest;
struct CGameModeDeactivatedSignal;
struct CGameModeLoadedSignal;
struct COpenFullscreenMenuRequest;

/// Shows one HUD per game mode: makes a mode's HUD the first time it is needed, keeps it as long as the base scene,
/// shows it while its mode is loaded, and makes the whole HUD layer transparent while full-screen menus cover it.
class CGameModeHudManager final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// Without a factory (a scene with no HUD layer) only HUDs added by hand are known.
    void Inject(OrvaneEngine::IEventBus& eventBus, IGameModeHudFactory* gameModeHudFactory);
    void Initialize() override;

    /// Where HUDs are made, and the layer whose alpha goes to zero under full-screen menus.
    void SetHolder(Platform::CRectTransform* holder);
    void SetHudLayer(Platform::CCanvasGroup* hudLayer);
    /// Caches a HUD that was made elsewhere, as if the factory had made it; it is not initialised again.
    void RegisterHud(EGameMode mode, CGameModeHudBase& hud);

    /// The mode's HUD as a T, made on first use; null when it is not a T or cannot be made.
    template <class T>
    T* GetHud(EGameMode mode)
    {
        return dynamic_cast<T*>(GetOrCreateNewHud(mode));
    }
    void SetActiveHud(EGameMode mode, bool isActive);
    CGameModeHudBase* TryGetCachedHud(EGameMode mode) const;
    int OpenFullscreenMenus() const { return _countOpenedFullscreenMenus; }

private:
    CGameModeHudBase* GetOrCreateNewHud(EGameMode mode);
    CGameModeHudBase* CreateNewHud(EGameMode mode);
    void OnOpenFullscreenMenu(const COpenFullscreenMenuRequest& request);
    void OnCloseFullscreenMenu(const CCloseFullscreenMenuRequest& request);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);
    void ApplyHudLayerAlpha();

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<IGameModeHudFactory> _gameModeHudFactory;
    Platform::CRef<Platform::CRectTransform> _holder;
    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    std::map<EGameMode, Platform::CRef<CGameModeHudBase>> _cachedHuds;
    int _countOpenedFullscreenMenus = 0;
};

} // namespace Morvik
