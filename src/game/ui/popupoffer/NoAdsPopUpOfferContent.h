#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "engine/events/SignalsDb.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/popupoffer/BasePopUpOfferContent.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
struct CMenuCloseStartSignal;
struct CMenuOpenStartSignal;
} // namespace OrvaneEngine

namespace Morvik
{

class IOffer;
class IRemoteConfig;

/// The content of the no-ads pack's pop-up: the promise of a game without adverts, and the pack's currency bonus
/// on a card when it has one.
class CNoAdsPopUpOfferContent final : public CBasePopUpOfferContent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;
    void OnDestroy() override;

    /// Shows the pack's first currency reward on the bonus card; hides the card when it has none.
    void RepaintBonus(const IOffer& offer);
    /// The bonus flying from its card, while the remote switch for the pack's currency bonus is on.
    std::vector<CRewardWithVisualSource> GetParticlesSource() const override;

    CEntityCurrencyReward& BonusVisual() const { return *_bonusVisual; }
    bool IsSubscribed() const { return static_cast<bool>(_menuOpenSubscribeGuid) || static_cast<bool>(_menuCloseSubscribeGuid); }

private:
    void OnMenuOpenStart(const OrvaneEngine::CMenuOpenStartSignal& signal);
    void OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal);
    void SetLayoutEnabled(bool enabled);

    Platform::CRef<CEntityCurrencyReward> _bonusVisual;
    Platform::COptionalRef<Platform::CHorizontalLayoutGroup> _layoutGroup;
    Platform::COptionalRef<Platform::CRectTransform> _particleSource;

    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    OrvaneEngine::SSubscriptionId _menuOpenSubscribeGuid;
    OrvaneEngine::SSubscriptionId _menuCloseSubscribeGuid;

    AUTHORED_FIELDS(CNoAdsPopUpOfferContent, _bonusVisual, _layoutGroup, _particleSource)
};

} // namespace Morvik
