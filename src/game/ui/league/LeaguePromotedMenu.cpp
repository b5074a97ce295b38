/*
 * Plays the promotion from the old league's badge to the new one's and pays its rewards on claim.
 * Setup must run before the menu opens: it fixes the two ranks, the reward list and the unclaimed
 * state that the animation and the claim read later. Opening first puts every animated part into
 * its hidden start state, then runs a cancellable coroutine that reveals them in turn. The claim
 * books the new rank as seen, announces the rewards on the event bus and closes the menu after a
 * short pause.
 */
#include "game/ui/league/LeaguePromotedMenu.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiParticleEmitter.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "engine/widgets/UiButton.h"
#include "data/features/leagues/LeaguesConfigBase.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/IValueEntity.h"
#include "game/config/LeagueResourceConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/User.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/ui/league/LeaguePopUpMenu.h"
#include "game/ui/widgets/rewards/LeaderboardCurrencyReward.h"
#include "game/ui/widgets/rewards/RewardsPanel.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;
using ServerData::EGlobalVariable;
using ServerData::ELeagueRankId;

namespace PromotedMenuDetail
{

void SetAnchoredY(CRectTransform& rect, float y)
{
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

// The starting height is read when the tween is created, not when a delay set on it ends, so the
// part must already stand at its start position. The tween keeps a pointer to the rectangle, which
// has to live as long as the tween does.
CTween MoveY(CComponent& owner, CRectTransform& rect, float to, float duration)
{
    CRectTransform* target = &rect;
    return TweenFloat(owner, rect.AnchoredPosition().y, to, duration, [target](float y) { SetAnchoredY(*target, y); })
        .SetEase(EEase::InOutSine);
}

CTween Scale(CRectTransform& rect, float to, float duration, EEase ease = EEase::InOutSine)
{
    return TweenScale(rect.Object().Transform(), to, duration).SetEase(ease);
}

// Turns a tween into a task, so that WhenAll can gather it with others and CancelledBy can tie it
// to a token.
CTask<> Await(CTween tween)
{
    co_await tween;
}

CTask<> Pause(float seconds)
{
    co_await Delay(seconds);
}

/// A part that fades, moves up to its place and grows there, as the header and the rewards come in.
void ComeIn(CComponent& owner, const SViewContent& content, float y, std::vector<CTask<>>& tweens)
{
    // All three wait 0.2 seconds. The growth is done at 0.4 seconds, the fade and the move at 0.5.
    tweens.push_back(Await(TweenFade(content.CanvasGroup(), 1, 0.3f).SetEase(EEase::InOutSine).SetDelay(0.2f)));
    tweens.push_back(Await(MoveY(owner, content.RectTransform(), y, 0.3f).SetDelay(0.2f)));
    tweens.push_back(Await(Scale(content.RectTransform(), 1, 0.2f).SetDelay(0.2f)));
}

} // namespace PromotedMenuDetail

void CLeaguePromotedMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                 OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                 OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                                 CSoftCurrencyInflationHandler& inflation, const CResourceConfigs& resourceConfigs,
                                 const ServerData::CLeaguesConfigBase& leaguesConfig, OrvaneEngine::ITranslation& translation, CUser& user)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _inflation = &inflation;
    _resourceConfigs = &resourceConfigs;
    _leaguesConfig = &leaguesConfig;
    _translation = &translation;
    _user = &user;
}

void CLeaguePromotedMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    _claimButton->SetAction([this] { ClaimRewards(); });
}

void CLeaguePromotedMenu::Setup(ELeagueRankId prevRankId, ELeagueRankId newRankId)
{
    _prevRankId = prevRankId;
    _newRankId = newRankId;
    // Without this reset, a menu object that was claimed once would ignore the claim of its next
    // promotion.
    _isClaimed = false;
    _rewards.clear();
    // Promotion pays what the league left promises; a league the table lacks promises nothing.
    if (const ServerData::CLeagueConfig* league = _leaguesConfig->TryGetLeague(prevRankId))
    {
        // The adjusted list is kept, and the same list goes to the panel now and into the claim
        // later, so the player is paid what was shown.
        _rewards = _inflation->GetModifiedRewards(league->Rewards);
    }
    else
    {
        LogWarning("The league promoted from, {}, is not among the leagues: the promotion pays nothing", static_cast<int>(prevRankId));
    }
    _rewardsPanel->RepaintRewards(_rewards);
    // Opens on the league being left; the new one is shown only halfway through the animation.
    ShowRank(prevRankId);
}

void CLeaguePromotedMenu::ShowRank(ELeagueRankId rankId)
{
    _rankText->SetValue(CLeaguePopUpMenu::RankName(*_translation, rankId));
    const CLeagueResourceConfig* look = _resourceConfigs->GetLeagueConfig(rankId);
    if (!look)
    {
        LogWarning("No look for the league {}", static_cast<int>(rankId));
        return;
    }
    // Reached only when a look exists. Without one, the new name stands beside whatever badge was
    // there before.
    _rankImage->SetSprite(LoadSpriteOrDefault(look->Icon));
}

void CLeaguePromotedMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    _raysRotator->StartRotate(0);
    // Has to come before the animation, whose moves start from the positions set here.
    PrepareShowAnimation();
    PlayShowAnimation(CtsProvider().Token()).OwnedBy(*this).Forget();
    // A claim switches the button off, so each opening switches it on again.
    _claimButton->SetInteractable(true);
}

void CLeaguePromotedMenu::PrepareShowAnimation()
{
    using PromotedMenuDetail::SetAnchoredY;
    _contentCanvasGroup->SetAlpha(0);
    _rankContent.CanvasGroup().SetAlpha(0);
    // The show animation shrinks the badge to zero, and a run cancelled at that point would leave
    // it invisible for the next opening.
    _rankContent.RectTransform().Object().Transform().SetLocalScale(vec3(1));
    _footerContent.CanvasGroup().SetAlpha(0);
    // The footer starts at 100 and ends at 245. The header goes from 0 to -215 and the rewards
    // from -600 to -320, both growing from half size.
    SetAnchoredY(_footerContent.RectTransform(), 100);
    _headerContent.CanvasGroup().SetAlpha(0);
    SetAnchoredY(_headerContent.RectTransform(), 0);
    _headerContent.RectTransform().Object().Transform().SetLocalScale(vec3(0.5f));
    _rewardsContent.CanvasGroup().SetAlpha(0);
    SetAnchoredY(_rewardsContent.RectTransform(), -600);
    _rewardsContent.RectTransform().Object().Transform().SetLocalScale(vec3(0.5f));
}

CTask<> CLeaguePromotedMenu::PlayShowAnimation(CCancellationToken token)
{
    using namespace PromotedMenuDetail;
    std::vector<CTask<>> comeIn;
    comeIn.push_back(Await(TweenFade(*_contentCanvasGroup, 1, 0.3f).SetEase(EEase::InOutSine)));
    ComeIn(*this, _headerContent, -215, comeIn);
    ComeIn(*this, _rewardsContent, -320, comeIn);
    // The slowest of the gathered tweens: a delay of 0.5 plus 0.5 seconds of fading makes this
    // first stage last one second.
    comeIn.push_back(Await(TweenFade(_rankContent.CanvasGroup(), 1, 0.5f).SetEase(EEase::InOutSine).SetDelay(0.5f)));
    // Each awaited stage is bound to the token, so a cancelled menu does not go on to the later
    // stages.
    co_await WhenAll(std::move(comeIn)).CancelledBy(token);
    co_await Pause(0.5f).CancelledBy(token);
    // The old league's badge spins away, and the new one's grows in its place.
    co_await Await(Scale(_rankContent.RectTransform(), 0, 0.5f, EEase::InBack)).CancelledBy(token);
    // Swapped while the badge is at scale zero, so the change of sprite is not seen.
    ShowRank(_newRankId);
    _starsParticle->Play();
    co_await Await(Scale(_rankContent.RectTransform(), 1, 0.5f, EEase::OutBack)).CancelledBy(token);
    co_await Pause(0.5f).CancelledBy(token);
    // The footer starts after about 3 seconds: 1 for the first stage, then four steps of 0.5. Its
    // fade and move are not awaited, so they run side by side and the task ends once they are
    // started.
    TweenFade(_footerContent.CanvasGroup(), 1, 0.26f).SetEase(EEase::InOutSine);
    MoveY(*this, _footerContent.RectTransform(), 245, 0.26f);
}

OrvaneEngine::CUiButton& CLeaguePromotedMenu::ClaimButton() const
{
    return *_claimButton;
}

void CLeaguePromotedMenu::ClaimRewards()
{
    // The flag, not just the disabled button, makes sure that one Setup pays once, however often
    // this is called.
    if (_isClaimed)
    {
        return;
    }
    _isClaimed = true;
    _claimButton->SetInteractable(false);
    // Each reward flies from the icon that shows it.
    std::vector<CRewardWithVisualSource> particles;
    for (const auto& slot : _rewardsPanel->Rewards())
    {
        // Matched by address, not by kind or amount, so two equal rewards still fly from their own
        // icons. This needs the panel's slots to hold the very objects of the reward list.
        const auto shown =
            std::find_if(_rewards.begin(), _rewards.end(), [&slot](const auto& reward)
                         { return static_cast<const void*>(reward.get()) == static_cast<const void*>(slot->Entity().get()); });
        if (shown != _rewards.end())
        {
            particles.push_back(CRewardWithVisualSource{*shown, CRef<CObject>(slot->Holder().Object())});
        }
    }
    // Seen only now, with the rewards booked in the same change: a promotion quit before its claim is offered again.
    _user->GlobalVariables().SetVariable(EGlobalVariable::LeagueSeenPlayerRank, static_cast<int>(_newRankId));
    // The full list travels beside the particles, so a reward without a matching slot is still
    // announced, only without a flight.
    Bus().Send(CEntitiesGainedSignal(EEntityModificationSource::LeaguePromotedMenu, "", std::move(particles), _rewards));
    CloseAfterClaim(CtsProvider().Token()).OwnedBy(*this).Forget();
}

CTask<> CLeaguePromotedMenu::CloseAfterClaim(CCancellationToken token)
{
    // Leaves the signal's receivers a moment while the menu is still open; the close request
    // follows after 0.26 seconds.
    co_await PromotedMenuDetail::Pause(0.26f).CancelledBy(token);
    Bus().Send(CCloseMenuSignal(MenuId()));
}

void CLeaguePromotedMenu::OnMenuCloseEnd()
{
    // Ends the rotation begun when the menu started to open; it keeps running until the menu has
    // fully closed.
    _raysRotator->StopRotate();
    CMorvikMenuCore::OnMenuCloseEnd();
}

EInputLockLayer CLeaguePromotedMenu::InputLockLayer() const
{
    // A full-screen celebration over everything else.
    return EInputLockLayer::FullscreenOverlay;
}

REGISTER_COMPONENT(CLeaguePromotedMenu);

} // namespace Morvik
