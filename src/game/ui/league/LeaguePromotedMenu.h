#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/menus/MorvikMenu.h"
#include "game/ui/widgets/animators/RectTransformRotator.h"

namespace ServerData
{
enum class ELeagueRankId : int;
}

namespace OrvaneEngine
{
class ITranslation;
}

namespace Morvik
{

/// Celebrates a league promotion: the old league turns into the new one and pays its rewards.
// PENDING: the ranks' pictures, the animated change and the rewards with their claim come with the league screens;
// until then it names the old and the new league over its turning rays.
class CLeaguePromotedMenu final : public CMorvikMenu<CLeaguePromotedMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, OrvaneEngine::ITranslation& translation);
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;
    EMenuId MenuId() const override { return EMenuId::LeaguePromotedMenu; }
    EInputLockLayer InputLockLayer() const override;
    void Setup(ServerData::ELeagueRankId prevRankId, ServerData::ELeagueRankId newRankId)
    {
        _prevRankId = prevRankId;
        _newRankId = newRankId;
    }
    ServerData::ELeagueRankId NewRankId() const { return _newRankId; }

private:
    Platform::CRef<CRectTransformRotator> _raysRotator;
    Platform::CRef<OrvaneEngine::CUiComponentText> _rankText;

    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    ServerData::ELeagueRankId _prevRankId{};
    ServerData::ELeagueRankId _newRankId{};

    AUTHORED_FIELDS_EXTEND(CLeaguePromotedMenu, CMorvikMenuCore, _raysRotator, _rankText)
};

} // namespace Morvik
