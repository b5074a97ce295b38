/*
 * Turns each request from the room into the same call on the chests, walking the list from first
 * to last. Instant requests finish inside the loop, while the animated ones collect a task per
 * chest and end when WhenAll does. Unlocking is the exception, as it goes only to the chest it is
 * given. Taps travel the other way, through the subscriptions that Initialize makes, so no tap is
 * passed on before it has run.
 */
#include "game/ui/chestroom/ChestRoomChestsManager.h"

#include "platform/content/Template.h"
#include "game/ui/chestroom/ChestRoomChest.h"

namespace Morvik
{

using namespace Platform;

namespace ChestsManagerDetail
{

// Cancelled during the wait, the chest is finished at once and the cancellation goes on to the
// caller. Once the wait is over, cancelling is left to the chest's own entrance, which gets the
// same token.
CTask<> AppearAfter(CRef<CChestRoomChest> chest, double delay, CCancellationToken token)
{
    try
    {
        // The seconds are a parameter, not a capture, so the coroutine keeps its own copy after
        // the temporary lambda is gone.
        co_await [](double seconds) -> CTask<> { co_await DelayUnscaled(seconds); }(delay).CancelledBy(token);
    }
    catch (const CTaskCancelled&)
    {
        if (chest)
        {
            chest->FinishAppearInstant();
        }
        throw;
    }
    co_await chest->PlayAppearAsync(token);
}

} // namespace ChestsManagerDetail

void CChestRoomChestsManager::Initialize(CMorvikMenuCore& /*menu*/)
{
    for (const auto& chest : _chests)
    {
        chest->Initialize();
        chest->Clicked().Subscribe(this, &CChestRoomChestsManager::OnChestClicked);
    }
}

void CChestRoomChestsManager::OnChestClicked(const CRef<CChestRoomChest>& chest)
{
    _chestClicked.Invoke(chest);
}

void CChestRoomChestsManager::ResetChests(int multiplier)
{
    for (const auto& chest : _chests)
    {
        chest->SetLocked(multiplier);
    }
}

CTask<> CChestRoomChestsManager::UnlockChestAsync(CRef<CChestRoomChest> chest, std::shared_ptr<ServerData::IValueEntity> reward,
                                                  CCancellationToken token)
{
    co_await chest->SetUnlockedAsync(std::move(reward), token);
}

void CChestRoomChestsManager::SetMultiplier(int multiplier)
{
    for (const auto& chest : _chests)
    {
        chest->SetMultiplier(multiplier);
    }
}

CTask<> CChestRoomChestsManager::SetMultiplierAsync(int multiplier, CCancellationToken token)
{
    std::vector<CTask<>> all;
    for (const auto& chest : _chests)
    {
        all.push_back(chest->SetMultiplierAsync(multiplier, token));
    }
    co_await WhenAll(std::move(all));
}

// Each chest is asked to pulse, whatever its state; nothing here filters out the unlocked ones.
CTask<> CChestRoomChestsManager::PlayLockedChestsIdlePulseAsync(CCancellationToken token)
{
    std::vector<CTask<>> all;
    for (const auto& chest : _chests)
    {
        all.push_back(chest->PlayIdlePulseAsync(token));
    }
    co_await WhenAll(std::move(all));
}

void CChestRoomChestsManager::SetChestsInteractable(bool interactable)
{
    for (const auto& chest : _chests)
    {
        chest->SetInteractable(interactable);
    }
}

void CChestRoomChestsManager::PrepareAppear()
{
    for (const auto& chest : _chests)
    {
        chest->PrepareAppear();
    }
}

CTask<> CChestRoomChestsManager::PlayAppearStaggeredAsync(float delayStep, CCancellationToken token)
{
    std::vector<CTask<>> all;
    for (std::size_t i = 0; i < _chests.size(); ++i)
    {
        // With a step of 0.1, chest 0 waits 0 seconds and chest 3 waits 0.3.
        all.push_back(ChestsManagerDetail::AppearAfter(_chests[i], static_cast<double>(i) * delayStep, token));
    }
    co_await WhenAll(std::move(all));
}

REGISTER_COMPONENT(CChestRoomChestsManager);

} // namespace Morvik
