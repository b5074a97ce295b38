#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "game/ui/menus/MorvikMenu.h"
#include "game/ui/missionresult/methods/MethodCard.h"

#include <vector>

namespace Morvik
{

class CUserPlayStyles;

/// Every play style a mission can award, each on a card that looks discovered once the player has earned it; the
/// cards fade in one after another as the menu opens.
class CMethodsMenu final : public CMorvikMenu<CMethodsMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CUserPlayStyles* playStyles);

    EMenuId MenuId() const override { return EMenuId::MethodsMenu; }
    EInputLockLayer InputLockLayer() const override;
    void OnMenuOpenStart() override;

    void RefreshCards();
    void PrepareCardsForReveal();
    Platform::CTask<> RevealCardsAsync(Platform::CCancellationToken token);
    static bool IsDiscovered(const CUserPlayStyles* playStyles, ServerData::EPlayStyleId playStyle);

    const std::vector<Platform::CRef<CMethodCard>>& Cards() const { return _cards; }

private:
    std::vector<Platform::CRef<CMethodCard>> _cards;
    float _cardRevealDuration = 0.3f;
    float _cardRevealOverlap = 0.15f;
    Platform::CServiceRef<CUserPlayStyles> _playStyles;

    AUTHORED_FIELDS_EXTEND(CMethodsMenu, CMorvikMenuCore, _cards, _cardRevealDuration, _cardRevealOverlap)
};

} // namespace Morvik
