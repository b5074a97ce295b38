/*
 * Keeps one HUD per game mode in a cache and drives it from event bus signals. A loaded signal
 * makes the mode's HUD if needed and shows it, and a deactivated signal hides it. Full-screen menu
 * requests change a shared count, from which the alpha of the whole layer is worked out. The
 * holder must be set before the factory is first used.
 */
#include "game/ui/hud/GameModeHudManager.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/ui/hud/GameModeHudBase.h"
#include "game/ui/hud/GameModeHudFactory.h"

#include <stdexcept>

namespace Morvik
{

using namespace Platform;

namespace
{

// A signal without mode data counts as None, which the handlers skip, so no HUD is looked up for
// it.
EGameMode ModeOf(const std::shared_ptr<IGameModeData>& gameMode)
{
    return gameMode ? gameMode->Id() : EGameMode::None;
}

} // namespace

void CGameModeHudManager::Inject(OrvaneEngine::IEventBus& eventBus, IGameModeHudFactory* gameModeHudFactory)
{
    _eventBus = &eventBus;
    _gameModeHudFactory = gameModeHudFactory;
}

void CGameModeHudManager::Initialize()
{
    _eventBus->AddTaskHandler(this, &CGameModeHudManager::OnOpenFullscreenMenu);
    _eventBus->AddTaskHandler(this, &CGameModeHudManager::OnCloseFullscreenMenu);
    _eventBus->Subscribe(this, &CGameModeHudManager::OnGameModeDeactivated);
    _eventBus->Subscribe(this, &CGameModeHudManager::OnGameModeLoaded);
    // Parts that ask for the HUD as the mode loads find it made, whichever handler hears the signal first.
    _eventBus->Subscribe<CGameModeLoadedSignal>(*this,
                                                [this](const CGameModeLoadedSignal& signal)
                                                {
                                                    if (auto mode = ModeOf(signal.GameMode); mode != EGameMode::None)
                                                    {
                                                        GetOrCreateNewHud(mode);
                                                    }
                                                });
}

void CGameModeHudManager::SetHolder(CRectTransform* holder)
{
    _holder = holder;
}

void CGameModeHudManager::SetHudLayer(CCanvasGroup* hudLayer)
{
    _canvasGroup = hudLayer;
    // Applied at once, since a full-screen menu may already be open when the layer arrives.
    ApplyHudLayerAlpha();
}

void CGameModeHudManager::RegisterHud(EGameMode mode, CGameModeHudBase& hud)
{
    // Replaces any earlier entry for the mode without hiding or destroying that HUD.
    _cachedHuds[mode] = CRef<CGameModeHudBase>(hud);
}

void CGameModeHudManager::SetActiveHud(EGameMode mode, bool isActive)
{
    // Hiding goes through the same path as showing, so a mode with no HUD yet gets one made even
    // when isActive is false.
    if (auto* hud = GetOrCreateNewHud(mode))
    {
        hud->SetActive(isActive);
    }
}

CGameModeHudBase* CGameModeHudManager::TryGetCachedHud(EGameMode mode) const
{
    auto found = _cachedHuds.find(mode);
    return found == _cachedHuds.end() ? nullptr : found->second.Get();
}

CGameModeHudBase* CGameModeHudManager::GetOrCreateNewHud(EGameMode mode)
{
    // A cached reference that yields null counts as missing, so a new HUD is made and takes over
    // its entry.
    if (auto* cached = TryGetCachedHud(mode))
    {
        return cached;
    }
    return CreateNewHud(mode);
}

CGameModeHudBase* CGameModeHudManager::CreateNewHud(EGameMode mode)
{
    // Checked before the holder, so a scene with no factory gets null rather than the exception
    // below.
    if (!_gameModeHudFactory)
    {
        return nullptr;
    }
    auto* holder = _holder.Get();
    if (!holder)
    {
        throw std::logic_error("the HUD manager has no holder to make HUDs under");
    }
    CGameModeHudBase& hud = _gameModeHudFactory->CreateHud(mode, *holder);
    // Cached before Initialize, because a part that asks for this mode's HUD while being set up
    // must find this one instead of making a second.
    _cachedHuds[mode] = CRef<CGameModeHudBase>(hud);
    hud.Initialize();
    return &hud;
}

void CGameModeHudManager::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    if (auto mode = ModeOf(signal.GameMode); mode != EGameMode::None)
    {
        SetActiveHud(mode, true);
    }
}

void CGameModeHudManager::OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal)
{
    if (auto mode = ModeOf(signal.GameMode); mode != EGameMode::None)
    {
        SetActiveHud(mode, false);
    }
}

void CGameModeHudManager::OnOpenFullscreenMenu(const COpenFullscreenMenuRequest&)
{
    ++_countOpenedFullscreenMenus;
    ApplyHudLayerAlpha();
}

void CGameModeHudManager::OnCloseFullscreenMenu(const CCloseFullscreenMenuRequest&)
{
    // A close without its open must not leave the count below zero: the next full-screen menu would then open over
    // a HUD that stays visible.
    _countOpenedFullscreenMenus = std::max(0, _countOpenedFullscreenMenus - 1);
    ApplyHudLayerAlpha();
}

void CGameModeHudManager::ApplyHudLayerAlpha()
{
    if (auto* layer = _canvasGroup.Get())
    {
        // Menus can overlap: with two open, closing one leaves a count of 1 and alpha 0, and
        // closing the other brings alpha back to 1. The active state of each HUD is left alone.
        layer->SetAlpha(_countOpenedFullscreenMenus > 0 ? 0.0f : 1.0f);
    }
}

} // namespace Morvik
