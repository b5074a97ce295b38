/*
 * Holds the player's collected keys and the debt of an opened best prize, and works out what each
 * chest gives. Keys come in one by one from drone signals and go out all at once when a visit
 * starts; apart from loading in Setup, changes to keys or debt are announced on the event bus.
 * Currency is rolled by weight, scaled to the chapter and booked by sending a gain signal. The
 * room listens to that same signal to learn that the best prize was booked, and a flag keeps its
 * own chest bookings apart.
 */
#include "game/player/chestroom/UserChestRoom.h"

#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/core/tasks/Task.h"
#include "platform/core/text/Format.h"
#include "engine/events/EventBus.h"
#include "data/campaign/ChapterConfig.h"
#include "data/features/chestroom/ChestRoomConfigBase.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/IGameModeManager.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/weapons/UserWeapons.h"

#include <algorithm>
#include <stdexcept>

namespace Morvik
{

using namespace ServerData;

CUserChestRoom::CUserChestRoom(OrvaneEngine::IEventBus& eventBus, const CChestRoomConfigBase& config,
                               CSoftCurrencyInflationHandler& inflation, CUserOwnedValueEntities& ownedValueEntities, CUserWeapons& weapons,
                               const CWeaponsConfigBase& weaponsConfig, CUserPlayModes& playModes)
    : _eventBus(eventBus),
      _config(config),
      _inflation(inflation),
      _ownedValueEntities(ownedValueEntities),
      _weapons(weapons),
      _weaponsConfig(weaponsConfig),
      _playModes(playModes)
{
}

void CUserChestRoom::Initialize()
{
    // Until these subscriptions exist, a downed drone adds no key and a booked best prize stays
    // owed.
    _eventBus.Subscribe(this, &CUserChestRoom::OnKeyDroneDowned);
    _eventBus.Subscribe(this, &CUserChestRoom::OnEntitiesGained);
}

void CUserChestRoom::Setup(const IChestRoomData* data)
{
    if (!data)
    {
        return;
    }
    // A save or a server record from another build may hold more keys than the room asks for now, or a broken
    // count: the player keeps every key the room can take, and the room still opens.
    const int stored = data->CollectedKeysCount();
    const int required = RequiredKeys();
    // The inner max keeps the upper bound from dropping below 0, since std::clamp is undefined
    // when its bounds are reversed. With 10 keys required, a stored 14 becomes 10 and a stored -2
    // becomes 0.
    _collectedKeysCount = std::clamp(stored, 0, std::max(required, 0));
    if (_collectedKeysCount != stored)
    {
        Platform::LogWarning("Chest room: {} collected keys read where the room takes 0 to {}, kept {}", stored, required,
                             _collectedKeysCount);
    }
    _hasUnclaimedBestPrize = data->HasUnclaimedBestPrize();
}

void CUserChestRoom::HoldBestPrize()
{
    // Set before the signal goes out, so that a handler reading HasUnclaimedBestPrize already sees
    // the debt.
    _hasUnclaimedBestPrize = true;
    _eventBus.Send(CChestRoomKeysChangedSignal());
}

void CUserChestRoom::OnEntitiesGained(const CEntitiesGainedSignal& signal)
{
    // The claim-prize screen books the best prize with the room's source; the room's own chest bookings are not it.
    // Both land in the same save as the booking, so a stop can neither lose the prize nor give it twice.
    if (!_hasUnclaimedBestPrize || _isBookingChestReward || signal.Source != EEntityModificationSource::ChestRoom)
    {
        return;
    }
    _hasUnclaimedBestPrize = false;
    _eventBus.Send(CChestRoomKeysChangedSignal());
}

int CUserChestRoom::RequiredKeys() const
{
    return _config.RequiredKeys();
}

void CUserChestRoom::AddKey()
{
    // A key beyond the required count is dropped without a signal, so listeners are told only of
    // real changes.
    if (_collectedKeysCount >= RequiredKeys())
    {
        return;
    }
    ++_collectedKeysCount;
    _eventBus.Send(CChestRoomKeysChangedSignal());
}

void CUserChestRoom::ConsumeKeys()
{
    if (_collectedKeysCount == 0)
    {
        return;
    }
    _collectedKeysCount = 0;
    _eventBus.Send(CChestRoomKeysChangedSignal());
}

int CUserChestRoom::GetCountChestSlots() const
{
    return _config.GetCountChestSlots();
}

bool CUserChestRoom::IsBestPrizeSlot(int openOrder) const
{
    return _config.IsBestPrizeSlot(openOrder);
}

int CUserChestRoom::GetMultiplier(int openOrder) const
{
    return _config.GetMultiplier(openOrder);
}

int CUserChestRoom::GetAdKeyReward(int watchedAdsCount) const
{
    return _config.GetAdKeyReward(watchedAdsCount);
}

// Weights are relative and need not add up to 1. With weights 1, 3 and 6 and a roll of 0.35, the
// target is 3.5; the running sum goes 1, then 4, and the second variant is picked.
const CChestRewardVariant& CUserChestRoom::PickVariantByWeight(const std::vector<CChestRewardVariant>& variants, float roll)
{
    // Calling back() on an empty vector is undefined, so an empty list has to be stopped here.
    if (variants.empty())
    {
        throw std::logic_error("A chest without reward variants cannot be opened");
    }
    float total = 0.0f;
    for (const auto& variant : variants)
    {
        total += variant.Weight;
    }
    const float target = total * roll;
    float running = 0.0f;
    for (const auto& variant : variants)
    {
        running += variant.Weight;
        if (running >= target)
        {
            return variant;
        }
    }
    // For a roll above 1 and a positive total, the target lies past every running sum and the last
    // variant is taken.
    return variants.back();
}

std::shared_ptr<IValueEntity> CUserChestRoom::GetCurrencyReward(int openOrder) const
{
    if (IsBestPrizeSlot(openOrder))
    {
        throw std::logic_error(
            Platform::Format("Chest at open order {0} is the best prize slot - claim it through the claim prize flow", openOrder));
    }
    auto& random = Platform::CRandomSource::Global();
    const auto& variant = PickVariantByWeight(_config.GetCurrencySlot(openOrder).Variants, random.Range(0.0f, 1.0f));
    // Next is given one more than MaxCount so that MaxCount itself can come up: a variant of 5 to
    // 8 asks for Next(5, 9).
    const int count = random.Next(variant.MinCount, variant.MaxCount + 1);
    // The chapter is read at the moment of the roll; ClaimReward later books the reward it is
    // handed without scaling it again.
    return _inflation.GetModifiedReward(CConsumableValueEntity::CreateNew(variant.Type, count), GetChapterIndex());
}

// An unset prize or one without a weapon config is logged and counts as not due, so
// ResolveBestPrize moves on to the one-time prizes instead of failing.
bool CUserChestRoom::IsCyclingPrizeDue(const std::shared_ptr<IValueEntity>& prize) const
{
    if (!prize || prize->Id() == EValueEntity::None)
    {
        Platform::LogInfo("Chest room cycling prize is not configured, skipping it");
        return false;
    }
    const CWeaponConfig* weapon = _weaponsConfig.TryGetWeaponConfig(prize->Id());
    if (!weapon)
    {
        Platform::LogInfo("Chest room cycling prize {} has no weapon config, skipping it", Platform::EnumName(prize->Id()));
        return false;
    }
    return !_weapons.IsOwnedAtCurrentTier(weapon->Id());
}

std::shared_ptr<IValueEntity> CUserChestRoom::GetBestReward() const
{
    return ResolveBestPrize();
}

// The choice is not stored, so two calls can differ: once the player owns the first one-time
// prize, the next unowned one is returned.
std::shared_ptr<IValueEntity> CUserChestRoom::ResolveBestPrize() const
{
    const auto& slot = _config.BestPrizeSlot();
    if (IsCyclingPrizeDue(slot.CyclingPrize))
    {
        return slot.CyclingPrize;
    }
    for (const auto& prize : slot.OneTimePrizes)
    {
        // Null entries in the list are skipped.
        if (prize && !_ownedValueEntities.HaveEntity(*prize))
        {
            return prize;
        }
    }
    // Returned without an ownership check, so the fallback can be given again and again.
    return slot.Fallback;
}

void CUserChestRoom::ClaimReward(const std::shared_ptr<IValueEntity>& reward, const Platform::CRef<Platform::CObject>& particleSource)
{
    // The flag is up only while Send runs, so OnEntitiesGained must be called before Send returns.
    // The guard also lowers it when a handler throws; left up, it would make the room ignore the
    // best prize's booking.
    _isBookingChestReward = true;
    Platform::CScopeGuard booked([this] { _isBookingChestReward = false; });
    _eventBus.Send(
        CEntitiesGainedSignal(EEntityModificationSource::ChestRoom, "", CRewardWithVisualSource{reward, particleSource}, reward));
}

int CUserChestRoom::GetChapterIndex() const
{
    const auto current =
        _eventBus.ProcessTask<CGetCurrentGameModeDataRequest, CGetCurrentGameModeDataResponse>(CGetCurrentGameModeDataRequest());
    // No response and a response without a gameplay mode both lead to the campaign's chapter
    // below.
    if (const auto gameplay = current ? current->GamePlayMode() : nullptr)
    {
        return gameplay->ChapterConfig().Tier();
    }
    return _playModes.GetCampaign().GetCurrentChapter()->Tier();
}

} // namespace Morvik
