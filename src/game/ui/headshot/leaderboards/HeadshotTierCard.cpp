/*
 * Paints one tier's card from shared, read-only tier data and stands a pooled avatar on its track
 * for each row. Repaint stores the data first and the steps after it read it from there, so none
 * that needs it may run earlier. RepaintUsers sorts the rows, paints the avatars, hides the ranks
 * that end up covered and lifts the player's avatar last. The tier-up flag in the global variables
 * is read and cleared here, by the card whose tier holds the player.
 */
#include "game/ui/headshot/leaderboards/HeadshotTierCard.h"

#include "platform/content/Template.h"
#include "platform/core/Sort.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiParticleEmitter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioManager.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/pools/PooledObject.h"
#include "engine/pools/SimpleEnginePool.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/values/EGlobalVariable.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/ui/headshot/leaderboards/HeadshotTierLeaderboardData.h"
#include "game/ui/headshot/leaderboards/HeadshotTierLeaderboardUserCard.h"

#include <cmath>

namespace Morvik
{

REGISTER_COMPONENT(CHeadshotTierCard);

CHeadshotTierCard::CHeadshotTierCard() = default;
CHeadshotTierCard::~CHeadshotTierCard() = default;

void CHeadshotTierCard::Inject(CUserGlobalVariables& globalVariables, OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                               OrvaneEngine::IAudioManager& audioManager)
{
    _globalVariables = &globalVariables;
    _instantiator = &instantiator;
    _audioManager = &audioManager;
}

OrvaneEngine::CSimpleEnginePool& CHeadshotTierCard::UsersPool()
{
    if (!_usersPool)
    {
        // Made on first use: a copy of the card is injected as it is made, and only then may it make copies itself.
        _usersPool = OrvaneEngine::CSimpleEnginePool::Create(*_instantiator, _userTemplate.Get(),
                                                             Platform::CRef<Platform::CObject>(_usersHolder->Object()));
    }
    return *_usersPool;
}

void CHeadshotTierCard::Repaint(std::shared_ptr<const CHeadshotTierLeaderboardData> tier, int orderIndex)
{
    _data = std::move(tier);
    // A negative index would wrap to a huge one in the unsigned cast, so it is raised to 0 first.
    Object().SetSiblingIndex(static_cast<std::size_t>(std::max(0, orderIndex)));
    RepaintTier();
    RepaintUsers();
    RepaintKills();
    // A pooled card may still wear the tint of its last use. The default wipes it, so a caller
    // that wants a tint must set it after Repaint.
    SetDefaultTierColor();
    RepaintBackgroundColor();
}

void CHeadshotTierCard::RepaintTier()
{
    _tierText->SetValue(_data->Tier());
}

void CHeadshotTierCard::RepaintKills()
{
    _killsText->SetValue(static_cast<int>(_data->MinKills()));
}

void CHeadshotTierCard::RepaintBackgroundColor()
{
    _backgroundImage->SetColor(_data->HasPlayer() ? _playerCardColor : _normalCardColor, true);
}

void CHeadshotTierCard::SetTierColor(Platform::SColor color)
{
    _tierImage->SetColor(color, true);
}

void CHeadshotTierCard::RepaintUsers()
{
    auto& pool = UsersPool();
    // The avatars go back before any is taken, so another repaint reuses them instead of adding to
    // them.
    pool.ReturnAll();
    std::vector<const CHeadshotTierUserData*> users;
    for (const auto& user : _data->Users())
    {
        users.push_back(&user);
    }
    // Fewest headshots first, so the leaders are drawn over the rest; equal counts keep their rank order.
    Platform::StableSort(users, [](const auto* a, const auto* b) { return a->Kills() < b->Kills(); });
    CHeadshotTierLeaderboardUserCard* player = nullptr;
    std::vector<CHeadshotTierLeaderboardUserCard*> drawn;
    for (std::size_t i = 0; i < users.size(); ++i)
    {
        auto& card = pool.Get<CHeadshotTierLeaderboardUserCard>();
        if (_platesHolder && _numbersHolder)
        {
            card.SetLabelLayers(*_platesHolder, *_numbersHolder);
        }
        card.Repaint(*users[i], *_usersHolder);
        card.SetViewIndex(static_cast<int>(i));
        if (users[i]->IsPlayer())
        {
            player = &card;
        }
        else
        {
            drawn.push_back(&card);
        }
    }
    // The player joins the list last, whatever its count, because HideCoveredRanks takes a later
    // place as drawn on top.
    if (player)
    {
        drawn.push_back(player);
    }
    // Needs the avatars painted: TargetX reads the progress and holder that their Repaint stores.
    HideCoveredRanks(drawn);
    // With 3 rows the loop gives out 0 to 2 and the player then gets 4, past them all.
    if (player)
    {
        // Drawn over the others; the burst belongs to the tier the player has just reached.
        player->SetViewIndex(static_cast<int>(users.size()) + 1);
        TryPlayTierUpParticle();
    }
}

// Compares where the avatars will stand once their slides end, not where they are now. With width
// 40 and targets 100, 120 and 180, the first is covered (20 apart), the second is not (60 apart)
// and the last has nothing over it. Exactly 40 apart counts as uncovered.
void CHeadshotTierCard::HideCoveredRanks(const std::vector<CHeadshotTierLeaderboardUserCard*>& drawn)
{
    // Bots of equal headshots stand on one spot; only the rank of the avatar drawn over them can be read.
    for (std::size_t i = 0; i < drawn.size(); ++i)
    {
        const float x = drawn[i]->TargetX();
        const float width = drawn[i]->RectTransform().Size().x;
        bool covered = false;
        for (std::size_t j = i + 1; j < drawn.size() && !covered; ++j)
        {
            covered = std::abs(drawn[j]->TargetX() - x) < width;
        }
        drawn[i]->SetLabelShown(!covered);
    }
}

void CHeadshotTierCard::TryPlayTierUpParticle()
{
    auto& tierUp = _globalVariables->GetOrCreate(ServerData::EGlobalVariable::HeadshotEventLeaderboardTierUp);
    if (!tierUp.BoolValue())
    {
        return;
    }
    // Cleared before the effects, and even when neither is set up, so the next repaint stays
    // quiet.
    _globalVariables->SetVariable(ServerData::EGlobalVariable::HeadshotEventLeaderboardTierUp, false);
    if (auto* particle = _tierUpParticle.Get())
    {
        particle->Play();
    }
    if (_tierUpClip)
    {
        _audioManager->PlaySound2D(*_tierUpClip, false);
    }
}

std::vector<CHeadshotTierLeaderboardUserCard*> CHeadshotTierCard::Users() const
{
    std::vector<CHeadshotTierLeaderboardUserCard*> users;
    // Before the first RepaintUsers there is no pool and the list is empty; asking does not make
    // one.
    if (_usersPool)
    {
        for (auto* pooled : _usersPool->UsedObjects())
        {
            users.push_back(pooled->Object().GetComponent<CHeadshotTierLeaderboardUserCard>());
        }
    }
    return users;
}

} // namespace Morvik
