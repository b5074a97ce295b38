#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"

#include <map>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CCanvasGroup;
class CComponent;
} // namespace Platform

namespace Morvik
{

enum class EGameMode : int;
struct CCloseFullscreenMenuRequest;
struct COpenFullscreenMenuRequest;

/// Keeps one HUD per game mode and hides the HUD layer while full-screen menus cover it.
// PENDING: making each mode's HUD from its template on the mode's load, and switching HUDs with the modes, come
// with the HUDs; until then a HUD registers itself.
class CGameModeHudManager final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    /// The layer whose alpha goes to zero while a full-screen menu is open.
    void SetHudLayer(Platform::CCanvasGroup* hudLayer);
    void RegisterHud(EGameMode mode, Platform::CComponent& hud);

    /// The cached HUD of that mode as a T, or null.
    template <class T>
    T* GetHud(EGameMode mode) const
    {
        return dynamic_cast<T*>(TryGetCachedHud(mode));
    }
    Platform::CComponent* TryGetCachedHud(EGameMode mode) const;
    int OpenFullscreenMenus() const { return _openFullscreenMenus; }

private:
    void OnOpenFullscreenMenu(const COpenFullscreenMenuRequest& request);
    void OnCloseFullscreenMenu(const CCloseFullscreenMenuRequest& request);
    void ApplyHudLayerAlpha();

    OrvaneEngine::IEventBus* _eventBus = nullptr;
    Platform::CRef<Platform::CCanvasGroup> _hudLayer;
    std::map<EGameMode, Platform::CRef<Platform::CComponent>> _huds;
    int _openFullscreenMenus = 0;
};

} // namespace Morvik
