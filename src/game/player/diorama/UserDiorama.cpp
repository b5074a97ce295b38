/*
 * Keeps a player's investment in the diorama towns and pays out the reward slots that the
 * investment opens. Setup restores the saved towns into _towns, and the balance reads as 0 until
 * it has supplied the user. Build picks the first unfinished town, spends currency through the
 * event bus and raises that town's invested sum. The claim methods compare this sum with the
 * configured thresholds and pay currency or a perk, while the preview answers the same choice
 * without paying.
 */
#include "game/player/diorama/UserDiorama.h"

#include "platform/core/lifetime/Errors.h"
#include "platform/core/text/Format.h"
#include "engine/events/EventBus.h"
#include "data/features/diorama/DioramaRewardConfig.h"
#include "data/records/features/DioramaDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/User.h"
#include "game/player/diorama/DioramaTownProgress.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/perks/Perk.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/unlocks/UnlockConditionManager.h"

#include <algorithm>
#include <stdexcept>

namespace Morvik
{

using namespace ServerData;

CUserDiorama::SDioramaRewardPreview CUserDiorama::SDioramaRewardPreview::Currency(std::shared_ptr<CConsumableValueEntity> reward)
{
    SDioramaRewardPreview preview;
    preview.CurrencyReward = std::move(reward);
    return preview;
}

// IsPerk is what tells a perk preview from a currency one, because PerkId holds a value in both.
// CurrencyReward stays null here.
CUserDiorama::SDioramaRewardPreview CUserDiorama::SDioramaRewardPreview::Perk(EPerkId perkId, bool isExtend)
{
    SDioramaRewardPreview preview;
    preview.PerkId = perkId;
    preview.IsPerkExtend = isExtend;
    preview.IsPerk = true;
    return preview;
}

// The services are kept as references, so they must outlive this object. _user stays unset until
// Setup, and without it Build can spend nothing.
CUserDiorama::CUserDiorama(const CDioramaConfigBase& config, IUnlockConditionManager& unlockConditions,
                           CSoftCurrencyInflationHandler& inflation, CUserPerks& perks, OrvaneEngine::IEventBus& eventBus)
    : _config(config), _unlockConditions(unlockConditions), _inflation(inflation), _perks(perks), _eventBus(eventBus)
{
}

CUserDiorama::~CUserDiorama() = default;

// Can be called again: the old towns are dropped first, even when there is no data to replace
// them. A town saved without claimed rewards starts with an empty list, and the slot count is
// taken from the current config.
void CUserDiorama::Setup(CUser& user, const IDioramaData* data)
{
    _user = &user;
    _towns.Clear();
    if (!data)
    {
        return;
    }
    for (const IDioramaTownProgressData& town : data->Towns())
    {
        auto progress = std::make_shared<CDioramaTownProgress>(town.TownId(), town.ClaimedRewards().value_or(std::vector<bool>{}),
                                                               SlotCount(), town.Invested());
        // A later duplicate replaces an earlier one.
        _towns.Erase(town.TownId());
        _towns.Insert(town.TownId(), std::move(progress));
    }
}

bool CUserDiorama::IsActive() const
{
    return _unlockConditions.IsUnlocked(EUnlockConditionId::DioramaUnlock);
}

int CUserDiorama::GetBuildCurrencyBalance() const
{
    return _user ? _user->OwnedValueEntities().GetConsumable(EValueEntity::BuildCurrency)->Count() : 0;
}

// Null means the town has no record yet, which the readers below treat as nothing invested and
// nothing claimed. Reading therefore adds no entry to _towns.
const CDioramaTownProgress* CUserDiorama::FindProgress(EDioramaTownId townId) const
{
    const auto* found = _towns.Find(townId);
    return found ? found->get() : nullptr;
}

CDioramaTownProgress& CUserDiorama::GetOrCreateProgress(EDioramaTownId townId)
{
    if (auto* found = _towns.Find(townId))
    {
        return **found;
    }
    auto progress = std::make_shared<CDioramaTownProgress>(townId, SlotCount());
    // The reference is taken before the pointer is moved into the map. The move hands over
    // ownership but leaves the object where it is, so the reference stays good until Setup clears
    // or replaces the entry.
    auto& result = *progress;
    _towns.Insert(townId, std::move(progress));
    return result;
}

int CUserDiorama::GetInvested(EDioramaTownId townId) const
{
    const auto* progress = FindProgress(townId);
    return progress ? progress->Invested() : 0;
}

float CUserDiorama::GetProgress(EDioramaTownId townId) const
{
    return _config.GetTown(townId).GetProgress(GetInvested(townId));
}

std::vector<CDioramaTownConfig::SDioramaPartState> CUserDiorama::GetPartStates(EDioramaTownId townId) const
{
    return _config.GetTown(townId).GetPartStates(GetInvested(townId));
}

bool CUserDiorama::IsTownCompleted(EDioramaTownId townId) const
{
    return _config.GetTown(townId).IsCompleted(GetInvested(townId));
}

// The towns are tested in config order, so the order of the table is the order of building. The
// returned pointer refers into the config and is not owned by the caller.
const CDioramaTownConfig* CUserDiorama::GetCurrentTownOrDefault() const
{
    for (const auto& town : _config.Towns())
    {
        if (!town.IsCompleted(GetInvested(town.TownId())))
        {
            return &town;
        }
    }
    return nullptr;
}

int CUserDiorama::Build(int amount)
{
    const CDioramaTownConfig* town = GetCurrentTownOrDefault();
    if (!town)
    {
        return 0;
    }
    CDioramaTownProgress& progress = GetOrCreateProgress(town->TownId());
    // The smallest of the request, the town's remaining cost and the balance wins. With a request
    // of 50, a cost of 100, 70 already invested and a balance of 40, the result is min(50, min(30,
    // 40)) = 30. A zero or negative request ends in the return below, before any signal is sent.
    const int invested = std::min(amount, std::min(town->GetTotalCost() - progress.Invested(), GetBuildCurrencyBalance()));
    if (invested <= 0)
    {
        return 0;
    }
    // The spend signal names the clamped sum, not the requested amount, so the currency spent
    // matches what is added to the town. The change signal follows last, when the new investment
    // can already be read.
    _eventBus.Send(CEntitiesSpendSignal(EEntityModificationSource::Diorama, "", {CConsumableValueEntity::BuildCurrency(invested)}));
    progress.AddInvested(invested);
    _eventBus.Send(CDioramaChangedSignal());
    return invested;
}

bool CUserDiorama::IsRewardClaimed(EDioramaTownId townId, int slot) const
{
    const auto* progress = FindProgress(townId);
    return progress && progress->IsRewardClaimed(slot);
}

// Reaching the threshold exactly is enough. A town without a record counts as 0 invested, so only
// a slot whose threshold is 0 or less could be claimed there.
bool CUserDiorama::CanClaimReward(EDioramaTownId townId, int slot) const
{
    return !IsRewardClaimed(townId, slot) && GetInvested(townId) >= _config.GetRewardThresholdInvested(townId, slot);
}

std::shared_ptr<CConsumableValueEntity> CUserDiorama::Inflated(const std::shared_ptr<CConsumableValueEntity>& reward) const
{
    return std::dynamic_pointer_cast<CConsumableValueEntity>(
        _inflation.GetModifiedReward(reward, CSoftCurrencyInflationHandler::CurrentChapter));
}

// The reward is inflated once and the same object goes into both the particles and the gained
// list, so the amount shown and the amount granted agree. Without a visual source the particle
// list stays empty and the currency is still granted.
void CUserDiorama::GrantCurrency(const std::shared_ptr<CConsumableValueEntity>& reward,
                                 const Platform::CRef<Platform::CObject>& visualSource)
{
    const auto inflated = Inflated(reward);
    std::vector<CRewardWithVisualSource> particles;
    if (visualSource)
    {
        particles.push_back({inflated, visualSource});
    }
    _eventBus.Send(CEntitiesGainedSignal(EEntityModificationSource::Diorama, "", std::move(particles), {inflated}));
}

void CUserDiorama::ClaimReward(EDioramaTownId townId, int slot, const Platform::CRef<Platform::CObject>& visualSource)
{
    if (!CanClaimReward(townId, slot))
    {
        throw std::logic_error(Platform::Format("Diorama reward {0} slot {1} cannot be claimed.", Platform::EnumName(townId), slot));
    }
    const CDioramaRewardConfig& reward = _config.GetTown(townId).GetReward(slot);
    // Marked before the payout, so whoever reacts to the payout and asks about this slot finds it
    // claimed. The record may have to be created here, since a slot with a threshold of 0 needs no
    // earlier investment.
    GetOrCreateProgress(townId).MarkRewardClaimed(slot);
    switch (reward.Type())
    {
    case EDioramaRewardType::Perk:
        // While perks are still locked for the player, the slot pays its fallback currency
        // instead. The choice is made at the moment of claiming and is final, because the slot is
        // already marked.
        if (_unlockConditions.IsUnlocked(EUnlockConditionId::PerkUnlock))
        {
            _perks.ActivateOrExtendPerk(reward.TargetPerk());
        }
        else
        {
            GrantCurrency(reward.GetFallbackReward(), visualSource);
        }
        break;
    case EDioramaRewardType::Currency:
        GrantCurrency(reward.GetReward(), visualSource);
        break;
    default:
        throw std::logic_error(Platform::Format("Unknown diorama reward type: {0}", Platform::EnumName(reward.Type())));
    }
    _eventBus.Send(CDioramaChangedSignal());
}

// Repeats the choice made in ClaimReward, so a change to one must be made in the other or the
// preview will promise something else. It does not check whether the slot is open or already
// claimed.
CUserDiorama::SDioramaRewardPreview CUserDiorama::GetRewardPreview(EDioramaTownId townId, int slot) const
{
    const CDioramaRewardConfig& reward = _config.GetTown(townId).GetReward(slot);
    switch (reward.Type())
    {
    case EDioramaRewardType::Perk:
        if (_unlockConditions.IsUnlocked(EUnlockConditionId::PerkUnlock))
        {
            const CPerk* perk = _perks.GetPerkById(reward.TargetPerk());
            // An existing but inactive perk counts as a fresh activation; only one that is running
            // now is shown as an extension.
            return SDioramaRewardPreview::Perk(reward.TargetPerk(), perk && perk->IsActive());
        }
        return SDioramaRewardPreview::Currency(Inflated(reward.GetFallbackReward()));
    case EDioramaRewardType::Currency:
        return SDioramaRewardPreview::Currency(Inflated(reward.GetReward()));
    default:
        throw std::logic_error(Platform::Format("Unknown diorama reward type: {0}", Platform::EnumName(reward.Type())));
    }
}

} // namespace Morvik
