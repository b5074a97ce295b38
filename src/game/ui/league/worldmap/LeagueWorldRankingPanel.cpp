/*
 * Draws the world ranking: pooled rows for all leagues but the highest, a separate card for that
 * one, and a path filled up to the player's league. Showing the panel rebuilds everything from the
 * model, and hiding it stops the tweens. For a promotion the panel is shown first, which builds
 * the rows and the player's tier; PrepareRankUpReveal then puts path and scroll back to the old
 * league, and PlayRankUpReveal animates both to the current one.
 */
#include "game/ui/league/worldmap/LeagueWorldRankingPanel.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/pooledview/ScrollRectPooledView.h"
#include "engine/translation/ITranslation.h"
#include "data/features/leagues/LeaguesConfigBase.h"
#include "game/config/LeagueResourceConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/ui/league/cards/LeagueLeaderboardPlayerCard.h"
#include "game/ui/league/worldmap/LeagueMapRankData.h"
#include "game/ui/league/worldmap/RankInfoPanelsManager.h"
#include "game/ui/league/worldmap/RankMapCard.h"
#include "game/ui/widgets/scroll/VerticalContentScroller.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Morvik
{

using ServerData::ELeagueRankId;

namespace WorldRankingPanelDetail
{

/// Where the filled path stops below its top for each league with a row: the middle of that league's row.
constexpr std::array<std::pair<ELeagueRankId, float>, 8> PathValues{{
    {ELeagueRankId::Bronze, 2006},
    {ELeagueRankId::Silver, 1788},
    {ELeagueRankId::Gold, 1524},
    {ELeagueRankId::Platinum, 1308},
    {ELeagueRankId::Emerald, 1046},
    {ELeagueRankId::Diamond, 830},
    {ELeagueRankId::Mythic, 568},
    {ELeagueRankId::Legendary, 350},
}};

// Without a config the icon is null, and the card is still set up.
std::shared_ptr<const Platform::CSprite> LeagueIcon(const CLeagueResourceConfig* config)
{
    return config ? Platform::CUiSystem::Current().Sprites().Find(config->Icon) : nullptr;
}

} // namespace WorldRankingPanelDetail

void CLeagueWorldRankingPanel::Inject(CResourceConfigs& resourceConfigs, OrvaneEngine::ITranslation& translation, CUserLeagues& userLeagues)
{
    _resourceConfigs = &resourceConfigs;
    _translation = &translation;
    _userLeagues = &userLeagues;
}

void CLeagueWorldRankingPanel::Initialize()
{
    _rows.reserve(CLeagueResourceConfig::GetAllRanks().size());
    // The provider is a member, so the pointer given to the view stays valid as long as the panel
    // exists.
    _pooledView->Init(&_dataProvider);
}

void CLeagueWorldRankingPanel::SetVisible(bool visible)
{
    SetInteractable(visible);
    CMonoPanel::SetVisible(visible);
    if (visible)
    {
        Repaint();
        RepaintTopRank();
        UpdatePathProgress();
        _playerCard->Repaint();
        return;
    }
    _infoPanelsManager->ResetState();
    // The rays loop without end, so nothing else would stop them while the panel is hidden.
    _raysTween.Kill();
    // A reveal cut short by hiding still ends, so whoever waits on it goes on.
    _revealTween.Kill();
}

float CLeagueWorldRankingPanel::PathValueFor(ELeagueRankId rankId)
{
    for (const auto& [league, value] : WorldRankingPanelDetail::PathValues)
    {
        if (league == rankId)
        {
            return value;
        }
    }
    return 0;
}

// Matches the tiers that Repaint assigns: the row at index 0 is tier 1. Before the first Repaint
// there are no rows, and the answer is 1.
int CLeagueWorldRankingPanel::GetTierForRank(ELeagueRankId rankId) const
{
    for (std::size_t index = 0; index < _rows.size(); ++index)
    {
        if (_rows[index]->RankId == rankId)
        {
            return static_cast<int>(index) + 1;
        }
    }
    return 1;
}

// The inset is stored negated as the height delta, so Gold's 1524 becomes -1524; the width is left
// alone. GetPathProgress negates it back.
void CLeagueWorldRankingPanel::SetPathProgress(float value)
{
    // The filled part stands on the path's bottom edge and reaches up to the given distance below the path's top.
    _pathProgress->SetSizeDelta({_pathProgress->SizeDelta().x, -value});
}

float CLeagueWorldRankingPanel::GetPathProgress() const
{
    return -_pathProgress->SizeDelta().y;
}

void CLeagueWorldRankingPanel::Repaint()
{
    _rows.clear();
    const auto& own = _userLeagues->OwnPlayer();
    const ELeagueRankId playerRank = own ? own->LeagueId() : ELeagueRankId::None;
    // A copy is reversed, which puts the highest league first and leaves the source list in its
    // order.
    std::vector<ELeagueRankId> ranks = CLeagueResourceConfig::GetAllRanks();
    std::reverse(ranks.begin(), ranks.end());
    // Stays 1 when no row matches, as for a player in the highest league, so the map then scrolls
    // to its top row.
    _playerRankTier = 1;
    // The highest league has a card of its own above the rows.
    for (std::size_t index = 1; index < ranks.size(); ++index)
    {
        // Index 0 is the highest league and is skipped, so the index is already the 1-based tier
        // of the row.
        const int tier = static_cast<int>(index);
        const ELeagueRankId rank = ranks[index];
        const bool isPlayer = rank == playerRank;
        // A league is locked when its id is greater than the player's, which relies on ids rising
        // with rank: for a Gold player Platinum is locked, Gold and Silver are not. Odd tiers go
        // to the left, even ones to the right.
        _rows.push_back(std::make_shared<CLeagueMapRankData>(rank, _userLeagues->GetFakeCountPlayersForRank(rank), isPlayer,
                                                             static_cast<int>(playerRank) < static_cast<int>(rank), tier % 2 == 1));
        if (isPlayer)
        {
            _playerRankTier = tier;
        }
    }
    // The data goes in before the view updates, and the view updates before the scroll, so the
    // scroll works on the new rows.
    _dataProvider.SetData(_rows);
    _pooledView->UpdateView();
    _contentScroller->ScrollToTier(_playerRankTier);
    StartRaysRotation();
}

void CLeagueWorldRankingPanel::StartRaysRotation()
{
    // Each repaint starts the turn anew from angle 0; without the kill, two endless tweens would
    // turn the same object.
    _raysTween.Kill();
    _rays->Object().Transform().SetLocalEulerAngles({0, 0, 0});
    // A full turn ends in the orientation it began with, so the restart of each loop is not
    // visible, and linear easing keeps the speed even across it.
    _raysTween =
        Platform::TweenRotateEuler(_rays->Object().Transform(), {0, 0, -360}, RaysTurnDuration, Platform::ERotateMode::FastBeyond360)
            .SetEase(Platform::EEase::Linear)
            .SetLoops(-1, Platform::ELoopType::Restart);
}

void CLeagueWorldRankingPanel::RepaintTopRank()
{
    // The rank list is ordered from low to high and must not be empty, as the last entry is read
    // directly.
    const ELeagueRankId top = CLeagueResourceConfig::GetAllRanks().back();
    const auto& own = _userLeagues->OwnPlayer();
    const bool isPlayer = own && own->LeagueId() == top;
    const CLeagueResourceConfig* config = _resourceConfigs->GetLeagueConfig(top);
    _topRankCard->Setup(*_translation, top, _userLeagues->GetFakeCountPlayersForRank(top), isPlayer,
                        config ? config->TitleBgColor : Platform::SColor::White(), config ? config->NameColor : Platform::SColor::White());
    // No league lies above this one, so it is locked for everyone who is not in it.
    _topRankCard->SetIcon(WorldRankingPanelDetail::LeagueIcon(config), !isPlayer);
}

void CLeagueWorldRankingPanel::UpdatePathProgress()
{
    const auto& own = _userLeagues->OwnPlayer();
    SetPathProgress(PathValueFor(own ? own->LeagueId() : ELeagueRankId::None));
}

void CLeagueWorldRankingPanel::PrepareRankUpReveal(ELeagueRankId previousRankId)
{
    // Killed before the path is set, or a running reveal would overwrite the value on its next
    // step. The kill also runs that reveal's onFinished.
    _revealTween.Kill();
    SetPathProgress(PathValueFor(previousRankId));
    _contentScroller->ScrollToTier(GetTierForRank(previousRankId));
}

void CLeagueWorldRankingPanel::PlayRankUpReveal(std::function<void()> onFinished)
{
    // An earlier reveal ends here, and its callback runs before the new one is built.
    _revealTween.Kill();
    const auto& own = _userLeagues->OwnPlayer();
    const float target = PathValueFor(own ? own->LeagueId() : ELeagueRankId::None);
    // Starts from the path as it now stands. After PrepareRankUpReveal with Silver and a player
    // now in Gold, the inset goes from 1788 to 1524, so the filled part grows by 264.
    Platform::CTween fill =
        Platform::TweenFloat(*this, GetPathProgress(), target, _revealFillDuration, [this](float value) { SetPathProgress(value); });
    Platform::CSequence reveal = Platform::MakeSequence(*this);
    reveal.AppendInterval(_revealDelay);
    reveal.Append(_contentScroller->ScrollToTierAnimation(_playerRankTier, _revealScrollDuration));
    // Joined to the scroll, so both begin together after the delay: with the defaults they start
    // at 0.3 and end at 1.8.
    reveal.Join(fill);
    reveal.SetEase(Platform::EEase::InOutSine);
    if (onFinished)
    {
        // Tied to the kill and not to completion, so the callback also runs when hiding the panel
        // or a new reveal cuts this one short.
        reveal.OnKill(std::move(onFinished));
    }
    _revealTween = reveal;
}

// The jump to tier 1 happens at once, and only the way back is animated. The target is the tier
// found by the last Repaint, so for a player in tier 1 the view stays where it is.
Platform::CTween CLeagueWorldRankingPanel::PlayTutorialPreviewScroll(float duration)
{
    _contentScroller->ScrollToTier(1);
    return _contentScroller->ScrollToTierAnimation(_playerRankTier, duration);
}

REGISTER_COMPONENT(CLeagueWorldRankingPanel);

} // namespace Morvik
