#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/store/StoreCategory.h"
#include "game/ui/widgets/scroll/ScrollAreaRectElement.h"

#include <optional>
#include <vector>

namespace Platform
{
class CObject;
class CRectTransform;
} // namespace Platform

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
enum class EPerkId : int;
}

namespace Morvik
{

class CGameModeHudBase;
class CMainMenuHud;
class COfferAnalytics;
class CPerkCard;
class CPerksProvider;
class CStoreNoWifiContent;
class CUiMarker;
class CUserPerksBase;
class IConnectionStatusProvider;
class IUnlockConditionManager;

/// The store's last section: the two shop perks' cards (mission cash, mission gold), which switch on through the
/// server, so they show only while connected and a no-connection panel stands in their place otherwise. It sells
/// nothing itself.
class CShopPerksStoreContent final : public Platform::CComponent,
                                     public IStoreCategory,
                                     public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(IConnectionStatusProvider& connectionStatusProvider, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    EStoreCategory Category() const override { return EStoreCategory::ShopPerks; }
    IStoreOffer* TryGetOfferByEntity(ServerData::EValueEntity) override { return nullptr; }
    std::vector<IStoreOffer*> GetOffers() override { return {}; }
    void PulseButtons() override {}
    void ClearAll() override {}
    void Refresh() override;
    void Disable() override {}

private:
    void Apply(bool connected);

    Platform::CRef<CStoreNoWifiContent> _noWifiContent;
    Platform::CRef<Platform::CObject> _perksHolder;
    Platform::CRef<Platform::CRectTransform> _sectionTransform;
    float _offlineHeight = 692.8032f;
    float _onlineHeight = 375;
    Platform::CServiceRef<IConnectionStatusProvider> _connectionStatusProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CShopPerksStoreContent, _noWifiContent, _perksHolder, _sectionTransform, _offlineHeight, _onlineHeight)
};

/// Reports a shop-perk card as shown once half of it has come into the store's view.
class CShopPerkCardAnalyticsSender final : public Platform::CComponent, public IScrollAreaRectElement
{
public:
    void Inject(COfferAnalytics& analytics);

    Platform::CRectTransform* ElementRect() const override;
    EScrollRectElementId Id() const override { return _id; }
    EContentVisibleMethodType VisibleMethodType() const override { return EContentVisibleMethodType::Half; }
    void OnSeen() override;
    void OnHidden() override {}

private:
    EScrollRectElementId _id = EScrollRectElementId::None;
    Platform::COptionalRef<Platform::CRectTransform> _rectTransform;
    Platform::CRef<CPerkCard> _perkCard;
    Platform::CServiceRef<COfferAnalytics> _analytics;

    AUTHORED_FIELDS(CShopPerkCardAnalyticsSender, _id, _rectTransform, _perkCard)
};

/// The badge on a shop-perk card while its perk is unlocked but not running; it is counted again only when the
/// perk starts or runs out.
class CShopPerkCardNoticeMarker final : public Platform::CComponent,
                                        public OrvaneEngine::OrvaneFramework::IInitializable,
                                        public OrvaneEngine::OrvaneFramework::ITickable
{
public:
    void Inject(IUnlockConditionManager& unlockConditionManager, CPerksProvider& perksProvider, CMainMenuHud& mainMenuHud);
    void Initialize() override;
    void Tick() override;

    int CountMarker() const;
    CUiMarker* Marker() const { return _marker.Get(); }

private:
    bool IsPerkActive() const;

    Platform::CRef<Platform::CRectTransform> _markerHolder;
    Platform::CRef<CPerkCard> _perkCard;
    Platform::CServiceRef<IUnlockConditionManager> _unlockConditionManager;
    Platform::CRef<CMainMenuHud> _mainMenuHud;
    std::optional<bool> _appliedIsActive;
    Platform::CServiceRef<CPerksProvider> _perksProvider;
    Platform::CRef<CUiMarker> _marker;

    AUTHORED_FIELDS(CShopPerkCardNoticeMarker, _markerHolder, _perkCard)
};

/// Keeps the shop-perk section out of the store until the shop perks are unlocked.
class CShopPerksUnlockVisibility final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(IUnlockConditionManager& unlockConditionManager, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

private:
    void Apply();

    Platform::CServiceRef<IUnlockConditionManager> _unlockConditionManager;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
};

} // namespace Morvik
