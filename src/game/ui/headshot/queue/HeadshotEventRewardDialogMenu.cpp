/*
 * Fills the dialog with the headshot event's prize pool when it opens. The opening takes the pool
 * from the event handler and passes it to the repaint, which first hides every slot and the
 * rifle's card, then walks the pool once. Each entry goes through the inflation handler, and the
 * kind of the result decides whether it takes the next currency slot or goes on to the rifle's
 * card. Inject has to come first, since the repaint uses the services it stores.
 */
#include "game/ui/headshot/queue/HeadshotEventRewardDialogMenu.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Object.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EValueEntity.h"
#include "data/values/IValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/ui/widgets/rewards/LeaderboardCurrencyReward.h"

namespace Morvik
{

using namespace Platform;
using ServerData::CConsumableValueEntity;
using ServerData::CTagValueEntity;

REGISTER_COMPONENT(CHeadshotEventRewardDialogMenu);

void CHeadshotEventRewardDialogMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                            OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                            OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                                            CPlayerTopBar* playerTopBar, CSoftCurrencyInflationHandler& inflation,
                                            CHeadshotManiaEventHandler& eventHandler, const CResourceConfigs& resourceConfigs,
                                            const ServerData::CWeaponsConfigBase& weaponsConfig, OrvaneEngine::ITranslation& translation)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _inflation = &inflation;
    _eventHandler = &eventHandler;
    _resourceConfigs = &resourceConfigs;
    _weaponsConfig = &weaponsConfig;
    _translation = &translation;
}

void CHeadshotEventRewardDialogMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    RepaintRewards(_eventHandler->HeadshotMania().PrizePoolRewards());
}

void CHeadshotEventRewardDialogMenu::RepaintRewards(const std::vector<std::shared_ptr<ServerData::IValueEntity>>& pool)
{
    // A slot the pool does not fill this time folds away rather than showing an earlier pool's amount.
    for (const auto& slot : _rewards)
    {
        slot->Hide();
    }
    // Only RepaintWeapon shows the card again, so a pool without a rifle, or with one it cannot
    // look up, leaves it hidden.
    _weaponCard->SetActive(false);
    if (pool.empty())
    {
        LogWarning("The headshot event's prize pool is empty: its dialog shows no prize");
    }
    std::size_t index = 0;
    for (const auto& entry : pool)
    {
        // A null entry uses up no slot: the next currency takes the place it would have had.
        if (!entry)
        {
            continue;
        }
        // The kind, id and amount are read from the handler's result, not from the pool's own
        // entry.
        const auto reward = _inflation->GetModifiedReward(entry);
        if (auto currency = std::dynamic_pointer_cast<const CConsumableValueEntity>(reward))
        {
            // With two slots, a third currency arrives at index 2 and is left out. The loop goes
            // on rather than stopping, because a rifle may still follow.
            if (index >= _rewards.size())
            {
                LogWarning("The headshot event's prize pool holds more currencies than the reward dialog's {} slots: {} left out",
                           _rewards.size(), EnumName(currency->Id()));
                continue;
            }
            // The index moves on for currencies alone, so a rifle between two of them leaves no
            // gap in the slots.
            auto& slot = *_rewards[index++];
            slot.Setup(currency);
            slot.PlayAnimation(CountUpDuration, CtsProvider().Token(), CountUpDelay).OwnedBy(slot).Forget();
        }
        else if (dynamic_cast<const CTagValueEntity*>(reward.get()))
        {
            RepaintWeapon(reward->Id());
        }
    }
}

// A second rifle in the pool overwrites the first, as there is a single card.
void CHeadshotEventRewardDialogMenu::RepaintWeapon(ServerData::EValueEntity id)
{
    const auto* weapon = _weaponsConfig->TryGetWeaponConfig(id);
    // Either lookup may fail, and both failures end in the same warning below, before the card is
    // touched.
    const auto* look = weapon ? _resourceConfigs->GetWeaponConfig(weapon->Id()) : nullptr;
    if (!look)
    {
        LogWarning("The headshot event's prize {} is no rifle the game can show", EnumName(id));
        return;
    }
    _weaponNameText->SetValue(WeaponDisplayName(*_translation, look));
    auto sprite = LoadSpriteOrDefault(look->Icon);
    // This test has to stay ahead of the next line, which moves the sprite away.
    _weaponImage->SetActive(sprite != nullptr);
    _weaponImage->SetSprite(std::move(sprite));
    _weaponCard->SetActive(true);
}

OrvaneEngine::CUiComponentText& CHeadshotEventRewardDialogMenu::WeaponNameText() const
{
    return *_weaponNameText;
}

bool CHeadshotEventRewardDialogMenu::IsWeaponShown() const
{
    return _weaponCard->ActiveSelf();
}

} // namespace Morvik
