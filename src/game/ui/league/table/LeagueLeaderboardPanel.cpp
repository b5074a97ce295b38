/*
 * Shows and hides the league table panel and repaints its parts from the injected services.
 * Showing sends a pending refresh notice, starts the grow-in animation and then repaints rewards,
 * name, pictures and list; hiding kills the tweens and takes effect at once. The animation runs as
 * a detached task and shares _isShown with SetVisible, so that its clean-up does not bring back a
 * panel hidden in the meantime. The player's own league entry may be null, and the repaints that
 * read it check for that.
 */
#include "game/ui/league/table/LeagueLeaderboardPanel.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/EnumNames.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/features/leagues/LeaguesConfigBase.h"
#include "data/values/EGlobalVariable.h"
#include "game/config/LeagueResourceConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/ui/league/table/LeagueLeaderboardViewList.h"
#include "game/ui/widgets/rewards/RewardsPanel.h"

#include <vector>

namespace Morvik
{

REGISTER_COMPONENT(CLeagueLeaderboardPanel);

using ServerData::EGlobalVariable;
using ServerData::ELeagueRankId;

namespace
{

// Scale and fade share the delay and the duration, so both end 0.1 + 0.26 = 0.36 seconds after
// they are started.
constexpr float ShowDelay = 0.1f;
constexpr float ShowDuration = 0.26f;
constexpr float ShowStartScale = 0.5f;

} // namespace

void CLeagueLeaderboardPanel::Inject(CUserGlobalVariables& globalVariables, const CResourceConfigs& resourceConfigs,
                                     const ServerData::CLeaguesConfigBase& leaguesConfig, OrvaneEngine::ICtsProvider& ctsProvider,
                                     const CUserLeagues& userLeagues, OrvaneEngine::ITranslation& translation,
                                     OrvaneEngine::IEventBus& eventBus)
{
    _globalVariables = &globalVariables;
    _resourceConfigs = &resourceConfigs;
    _leaguesConfig = &leaguesConfig;
    _ctsProvider = &ctsProvider;
    _userLeagues = &userLeagues;
    _translation = &translation;
    _eventBus = &eventBus;
}

void CLeagueLeaderboardPanel::Initialize()
{
    auto* image = _worldRankImage.Get();
    const auto& ranks = CLeagueResourceConfig::GetAllRanks();
    // The empty check must come before back(), which is undefined on an empty list. The last rank
    // is taken as the top one, so the ranks have to be ordered from lowest to highest.
    if (!image || ranks.empty())
    {
        return;
    }
    if (const auto* top = _resourceConfigs->GetLeagueConfig(ranks.back()))
    {
        image->SetSprite(LoadSpriteOrDefault(top->Icon));
    }
}

void CLeagueLeaderboardPanel::SetVisible(bool isVisible)
{
    // Set before the tweens are killed: if that lets a running ShowAsync finish, its clean-up must
    // already find the panel hidden.
    _isShown = isVisible;
    if (!isVisible)
    {
        SetInteractable(false);
        KillShowTweens();
        // The base version is named on purpose; a plain SetVisible would call this override again
        // without end.
        CMonoPanel::SetVisible(false);
        return;
    }
    SetInteractable(true);
    const CGlobalVariable* refreshed = nullptr;
    // A variable that was never set counts as no notice, the same as one set to false.
    if (_globalVariables->TryGetValue(EGlobalVariable::LeagueSeenRefreshPlayersByChapter, refreshed) && refreshed->BoolValue())
    {
        // Cleared before the signal goes out, so one refresh gives one tooltip even if a receiver
        // shows the panel again.
        _globalVariables->SetVariable(EGlobalVariable::LeagueSeenRefreshPlayersByChapter, false);
        _eventBus->Send(OrvaneEngine::CSignalTooltip("Tooltip.LeagueRefreshed"));
    }
    PlayShowAnimation();
    RepaintPlayerRewards();
    RepaintRankNameText();
    RepaintRankImages();
    _viewList->Repaint();
}

CLeagueLeaderboardViewList& CLeagueLeaderboardPanel::ViewList() const
{
    return *_viewList;
}

void CLeagueLeaderboardPanel::RepaintListView()
{
    _viewList->Repaint();
}

Platform::CRectTransform* CLeagueLeaderboardPanel::GetPlayerCardTransform() const
{
    return _viewList->GetPlayerCardTransform();
}

void CLeagueLeaderboardPanel::KillShowTweens()
{
    _scaleTween.Kill();
    _fadeTween.Kill();
}

void CLeagueLeaderboardPanel::PlayShowAnimation()
{
    // Tweens left from an earlier show would otherwise drive the same scale and alpha as the new
    // ones.
    KillShowTweens();
    ShowAsync(_ctsProvider->Token()).Forget();
}

Platform::CTask<> CLeagueLeaderboardPanel::ShowAsync(Platform::CCancellationToken token)
{
    // Goes to the base version because this class's override would set _isShown to false, and the
    // clean-up below would then leave the panel hidden.
    CMonoPanel::SetVisible(false);
    auto& content = _leaderboardContent.RectTransform().Transform();
    content.SetLocalScale(Platform::vec3(ShowStartScale));
    auto& group = CanvasGroup();
    _scaleTween = Platform::TweenScale(content, 1.0f, ShowDuration).SetDelay(ShowDelay).SetEase(Platform::EEase::OutCubic);
    _fadeTween = Platform::TweenFade(group, 1.0f, ShowDuration).SetDelay(ShowDelay).SetEase(Platform::EEase::InOutSine);
    // A reset of the game mid-way leaves the panel as it would have ended: shown at full size.
    Platform::CRef<Platform::CRectTransform> shown = _leaderboardContent.RectTransform();
    // As a scope guard this runs whenever the coroutine's scope is left, not just after both
    // tweens have finished.
    Platform::CScopeGuard finish(
        [this, shown]
        {
            // Hidden meanwhile: the hide has the last word.
            if (!_isShown)
            {
                return;
            }
            // The rectangle is held by a reference and checked here, since it may be gone by the
            // time the animation ends.
            if (auto* rect = shown.Get())
            {
                rect->Transform().SetLocalScale(Platform::vec3(1));
            }
            CMonoPanel::SetVisible(true);
        });
    std::vector<Platform::CTask<>> both;
    // The tween is passed as a parameter and not captured: a coroutine keeps its parameters in its
    // own frame, while captures live in the lambda object, a temporary that is gone after this
    // statement.
    both.push_back([](Platform::CTween tween) -> Platform::CTask<> { co_await tween; }(_scaleTween));
    both.push_back([](Platform::CTween tween) -> Platform::CTask<> { co_await tween; }(_fadeTween));
    co_await Platform::WhenAll(std::move(both)).CancelledBy(token);
}

void CLeagueLeaderboardPanel::RepaintPlayerRewards()
{
    const auto& own = _userLeagues->OwnPlayer();
    // The next league is found by adding one to the id, which relies on consecutive ids: a player
    // in league 4 is shown the rewards if league 5 exists.
    const auto next = own ? static_cast<ELeagueRankId>(static_cast<int>(own->LeagueId()) + 1) : ELeagueRankId::None;
    if (!own || !_leaguesConfig->IsLeagueExist(next))
    {
        // The top league promotes nowhere.
        _playerRewardsGroup->SetAlpha(0);
        return;
    }
    // Undoes the alpha of 0 that an earlier repaint may have left, for instance when the player
    // was in the top league then.
    _playerRewardsGroup->SetAlpha(1);
    _playerRewardsPanel->RepaintRewards(_userLeagues->GetPlayerRewards());
}

void CLeagueLeaderboardPanel::RepaintRankNameText()
{
    const auto& own = _userLeagues->OwnPlayer();
    // Without an own entry the name text is left as it stands, unlike a missing translation, which
    // blanks it.
    if (!own)
    {
        return;
    }
    // The key is built from the league's number: league 3 looks up "Duel.RankName.3".
    const std::string key = Platform::Format("Duel.RankName.{0}", static_cast<int>(own->LeagueId()));
    const auto name = _translation->GetText(key);
    if (!name)
    {
        // A league the game does not know (a save from elsewhere): no raw key on screen.
        Platform::LogWarning("No name for the league {}", static_cast<int>(own->LeagueId()));
    }
    _rankNameText->SetValue(name.value_or(""));
}

void CLeagueLeaderboardPanel::RepaintRankImages()
{
    const auto& own = _userLeagues->OwnPlayer();
    const auto* config = own ? _resourceConfigs->GetLeagueConfig(own->LeagueId()) : nullptr;
    if (!config)
    {
        // A 0 in this warning can also mean that the player has no league entry. Banner and
        // pictures keep their last look in both cases.
        Platform::LogWarning("No rank pictures for the league {}", own ? static_cast<int>(own->LeagueId()) : 0);
        return;
    }
    // The banner is optional, and a panel without one still gets its rank pictures.
    if (auto* banner = _rankBannerImage.Get())
    {
        banner->SetColor(config->Color, false);
    }
    const auto sprite = LoadSpriteOrDefault(config->Icon);
    for (const auto& image : _rankImages)
    {
        image->SetSprite(sprite);
    }
}

} // namespace Morvik
