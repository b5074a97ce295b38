#include "game/ui/hud/GameModeHudManager.h"

#include "engine/events/EventBus.h"
#include "game/messages/MenuSignals.h"
#include "game/modes/GameModeData.h"
#include "platform/ui/CanvasGroup.h"

namespace Morvik
{

using namespace Platform;

void CGameModeHudManager::Inject(OrvaneEngine::IEventBus& eventBus)
{
    _eventBus = &eventBus;
}

void CGameModeHudManager::Initialize()
{
    _eventBus->AddTaskHandler(this, &CGameModeHudManager::OnOpenFullscreenMenu);
    _eventBus->AddTaskHandler(this, &CGameModeHudManager::OnCloseFullscreenMenu);
}

void CGameModeHudManager::OnOpenFullscreenMenu(const COpenFullscreenMenuRequest&)
{
    ++_openFullscreenMenus;
    ApplyHudLayerAlpha();
}

void CGameModeHudManager::OnCloseFullscreenMenu(const CCloseFullscreenMenuRequest&)
{
    // A close without its open must not push the count below zero.
    _openFullscreenMenus = std::max(0, _openFullscreenMenus - 1);
    ApplyHudLayerAlpha();
}

void CGameModeHudManager::SetHudLayer(CCanvasGroup* hudLayer)
{
    _hudLayer = hudLayer ? CRef<CCanvasGroup>(*hudLayer) : CRef<CCanvasGroup>();
    ApplyHudLayerAlpha();
}

void CGameModeHudManager::RegisterHud(EGameMode mode, CComponent& hud)
{
    _huds[mode] = CRef<CComponent>(hud);
}

CComponent* CGameModeHudManager::TryGetCachedHud(EGameMode mode) const
{
    auto found = _huds.find(mode);
    return found == _huds.end() ? nullptr : found->second.Get();
}

void CGameModeHudManager::ApplyHudLayerAlpha()
{
    if (auto* layer = _hudLayer.Get())
    {
        layer->SetAlpha(_openFullscreenMenus > 0 ? 0.0f : 1.0f);
    }
}

} // namespace Morvik
