/*
 * Declares the league table pop-up, whose references come in two groups: the views it paints and
 * the services it reads. The opening hooks drive the private repaint methods, which take the
 * league id as an argument, so one opening paints the rewards and the rank for the same league.
 */
#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/menus/MorvikMenu.h"

#include <string>
#include <vector>

namespace OrvaneEngine
{
class ITranslation;
}

namespace Platform
{
class CCanvasGroup;
}

namespace ServerData
{
class CLeaguesConfigBase;
enum class ELeagueRankId : int;
} // namespace ServerData

namespace Morvik
{

class CLeagueLeaderboardViewList;
class CResourceConfigs;
class CRewardsPanel;
class CUser;

/// Shows the player's league table after missions, the player's card climbing from the place last seen to the
/// place now held, with the league's name and badge and what promotion out of it pays.
class CLeaguePopUpMenu final : public CMorvikMenu<CLeaguePopUpMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CUser& user, const CResourceConfigs& resourceConfigs,
                const ServerData::CLeaguesConfigBase& leaguesConfig, OrvaneEngine::ITranslation& translation);

    EMenuId MenuId() const override { return EMenuId::LeaguePopUpMenu; }
    // Paints the content before the opening animation has finished; does nothing beyond the base
    // step while the player has no league.
    void OnMenuOpenStart() override;
    // Holds what needs the card at its final size.
    void OnMenuOpenEnd() override;

    /// "Duel.RankName.{id}" translated.
    static std::string RankName(OrvaneEngine::ITranslation& translation, ServerData::ELeagueRankId rankId);

private:
    // Hides the panel through its alpha when no league follows this one.
    void RepaintRewards(ServerData::ELeagueRankId rankId);
    void RepaintRank(ServerData::ELeagueRankId rankId);

    Platform::CRef<CLeagueLeaderboardViewList> _viewList;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _rankBannerImage;
    // Several images may carry the badge; they all receive the same sprite.
    std::vector<Platform::CRef<OrvaneEngine::CUiComponentImage>> _rankImages;
    Platform::CRef<OrvaneEngine::CUiComponentText> _rankNameText;
    Platform::CRef<CRewardsPanel> _rewardsPanel;
    Platform::CRef<Platform::CCanvasGroup> _rewardsCanvasGroup;

    // Set in Inject and read in every repaint, so none of these services may be used before it.
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<const ServerData::CLeaguesConfigBase> _leaguesConfig;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;

    // Names the view references only; the service references are filled by Inject and stay off
    // this list.
    AUTHORED_FIELDS_EXTEND(CLeaguePopUpMenu, CMorvikMenuCore, _viewList, _rankBannerImage, _rankImages, _rankNameText, _rewardsPanel,
                           _rewardsCanvasGroup)
};

} // namespace Morvik
