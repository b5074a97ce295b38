#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/menus/MorvikMenu.h"
#include "game/ui/widgets/ViewContent.h"
#include "game/ui/widgets/animators/RectTransformRotator.h"

#include <memory>
#include <vector>

namespace Platform
{
class CCanvasGroup;
class CUiParticleEmitter;
} // namespace Platform

namespace ServerData
{
class CLeaguesConfigBase;
class IValueEntity;
enum class ELeagueRankId : int;
} // namespace ServerData

namespace OrvaneEngine
{
class CUiButton;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CResourceConfigs;
class CRewardsPanel;
class CSoftCurrencyInflationHandler;
class CUser;

/// Celebrates a league promotion over everything else: the old league's badge spins away into the new one's, and
/// Claim pays what promotion out of the old league earns, the rewards flying from their icons into the top bar.
/// The claim is what books the promotion as seen, so a promotion left unclaimed is offered again.
class CLeaguePromotedMenu final : public CMorvikMenu<CLeaguePromotedMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CSoftCurrencyInflationHandler& inflation, const CResourceConfigs& resourceConfigs,
                const ServerData::CLeaguesConfigBase& leaguesConfig, OrvaneEngine::ITranslation& translation, CUser& user);
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;
    EMenuId MenuId() const override { return EMenuId::LeaguePromotedMenu; }
    EInputLockLayer InputLockLayer() const override;

    /// Called by the menu manager before the menu opens: the league left, the league reached.
    void Setup(ServerData::ELeagueRankId prevRankId, ServerData::ELeagueRankId newRankId);
    /// Pays the old league's rewards once and closes the menu.
    void ClaimRewards();

    ServerData::ELeagueRankId PrevRankId() const { return _prevRankId; }
    ServerData::ELeagueRankId NewRankId() const { return _newRankId; }
    const std::vector<std::shared_ptr<ServerData::IValueEntity>>& Rewards() const { return _rewards; }
    OrvaneEngine::CUiButton& ClaimButton() const;

private:
    Platform::CTask<> PlayShowAnimation(Platform::CCancellationToken token);
    Platform::CTask<> CloseAfterClaim(Platform::CCancellationToken token);
    void PrepareShowAnimation();
    void ShowRank(ServerData::ELeagueRankId rankId);

    Platform::CRef<CRectTransformRotator> _raysRotator;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _rankImage;
    Platform::CRef<OrvaneEngine::CUiComponentText> _rankText;
    Platform::CRef<CRewardsPanel> _rewardsPanel;
    Platform::CRef<OrvaneEngine::CUiButton> _claimButton;
    Platform::CRef<Platform::CCanvasGroup> _contentCanvasGroup;
    SViewContent _headerContent;
    SViewContent _rankContent;
    SViewContent _rewardsContent;
    SViewContent _footerContent;
    Platform::CRef<Platform::CUiParticleEmitter> _starsParticle;

    std::vector<std::shared_ptr<ServerData::IValueEntity>> _rewards;
    Platform::CServiceRef<CSoftCurrencyInflationHandler> _inflation;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<const ServerData::CLeaguesConfigBase> _leaguesConfig;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<CUser> _user;
    ServerData::ELeagueRankId _prevRankId{};
    ServerData::ELeagueRankId _newRankId{};
    bool _isClaimed = false;

    AUTHORED_FIELDS_EXTEND(CLeaguePromotedMenu, CMorvikMenuCore, _raysRotator, _rankImage, _rankText, _rewardsPanel, _claimButton,
                           _contentCanvasGroup, _headerContent, _rankContent, _rewardsContent, _footerContent, _starsParticle)
};

} // namespace Morvik
