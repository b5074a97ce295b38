/*
 * Fills the no-ads pack's pop-up with its currency bonus and names where that bonus flies from
 * when bought. RepaintBonus puts a reward on the card, and GetParticlesSource later reads the same
 * card back, so the card itself is the shared state. Two bus subscriptions made in Initialize
 * switch the layout group on and off with the offer menu, which needs Inject to have run first.
 */
#include "game/ui/popupoffer/NoAdsPopUpOfferContent.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/IOffer.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CNoAdsPopUpOfferContent);

void CNoAdsPopUpOfferContent::Inject(IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus)
{
    _remoteConfig = &remoteConfig;
    _eventBus = &eventBus;
}

void CNoAdsPopUpOfferContent::Initialize()
{
    // Tied to the content's own lifetime as well, so a teardown that skips the destroy call leaves nothing behind.
    _menuOpenSubscribeGuid = _eventBus->Subscribe<OrvaneEngine::CMenuOpenStartSignal>(
        *this, [this](const OrvaneEngine::CMenuOpenStartSignal& signal) { OnMenuOpenStart(signal); });
    _menuCloseSubscribeGuid = _eventBus->Subscribe<OrvaneEngine::CMenuCloseStartSignal>(
        *this, [this](const OrvaneEngine::CMenuCloseStartSignal& signal) { OnMenuCloseStart(signal); });
}

// Each id is cleared once used, so a second call unsubscribes nothing and IsSubscribed turns
// false.
void CNoAdsPopUpOfferContent::OnDestroy()
{
    if (_menuOpenSubscribeGuid)
    {
        _eventBus->Unsubscribe(_menuOpenSubscribeGuid);
        _menuOpenSubscribeGuid = {};
    }
    if (_menuCloseSubscribeGuid)
    {
        _eventBus->Unsubscribe(_menuCloseSubscribeGuid);
        _menuCloseSubscribeGuid = {};
    }
}

// The signal arrives for other menus too, hence the check of the id.
void CNoAdsPopUpOfferContent::OnMenuOpenStart(const OrvaneEngine::CMenuOpenStartSignal& signal)
{
    if (signal.MenuId == static_cast<std::int32_t>(EMenuId::PopUpOfferMenu))
    {
        SetLayoutEnabled(true);
    }
}

void CNoAdsPopUpOfferContent::OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal)
{
    if (signal.MenuId == static_cast<std::int32_t>(EMenuId::PopUpOfferMenu))
    {
        SetLayoutEnabled(false);
    }
}

void CNoAdsPopUpOfferContent::SetLayoutEnabled(bool enabled)
{
    if (auto* group = _layoutGroup.Get())
    {
        group->SetEnabled(enabled);
    }
}

void CNoAdsPopUpOfferContent::RepaintBonus(const IOffer& offer)
{
    // Hidden first, so an offer without a currency reward does not keep the bonus of an earlier
    // one.
    _bonusVisual->SetVisible(false);
    for (const auto& reward : offer.Rewards())
    {
        if (auto consumable = std::dynamic_pointer_cast<const ServerData::CConsumableValueEntity>(reward))
        {
            _bonusVisual->Setup(std::move(consumable), true, true, false);
            return;
        }
    }
}

// The result is empty when the remote switch is off, the card is inactive or it holds no entity;
// otherwise it has one entry.
std::vector<CRewardWithVisualSource> CNoAdsPopUpOfferContent::GetParticlesSource() const
{
    if (!_remoteConfig->GetValue(ERemoteConfigKey::OfferNoAdsWithScIsOn).BoolValue || !_bonusVisual->IsActive())
    {
        return {};
    }
    auto entity = std::const_pointer_cast<ServerData::CConsumableValueEntity>(_bonusVisual->Entity());
    if (!entity)
    {
        return {};
    }
    return {{std::move(entity), CRef<CObject>(_bonusVisual->Object())}};
}

} // namespace Morvik
