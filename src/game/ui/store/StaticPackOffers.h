#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/values/EValueEntity.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/ui/store/StoreCategory.h"

#include <memory>
#include <vector>

namespace Platform
{
class CCancellationSource;
class CGridLayoutGroup;
class CRectTransform;
} // namespace Platform

namespace OrvaneEngine
{
class ICtsProvider;
}

namespace OrvaneEngine::OrvaneFramework
{
class COrvaneDestroyer;
class COrvaneInstantiator;
} // namespace OrvaneEngine::OrvaneFramework

namespace Tessaro
{
class IPurchasing;
}

namespace Morvik
{

class CGoldPackOffer;
class CStoreNoWifiContent;
class CUser;
class IRemoteConfig;

/// A store section of packs of one currency (gold, cash or skip-its): a card for each shop offer that gives exactly
/// that currency, in the player's offers' order, the free daily cash first where the section takes it. The section
/// grows to its cards and, where it has one, shows its no-connection panel while it has none.
class CStaticPackOffers final : public Platform::CComponent, public IStoreCategory, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CStaticPackOffers();
    ~CStaticPackOffers() override;

    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                OrvaneEngine::OrvaneFramework::COrvaneDestroyer& destroyer, IRemoteConfig& remoteConfig,
                OrvaneEngine::ICtsProvider& ctsProvider, Tessaro::IPurchasing& purchasing, CUser& user);
    void Initialize() override;

    EStoreCategory Category() const override { return _category; }
    IStoreOffer* TryGetOfferByEntity(ServerData::EValueEntity) override { return nullptr; }
    std::vector<IStoreOffer*> GetOffers() override;
    void PulseButtons() override;
    void ClearAll() override;
    void Refresh() override;
    void Disable() override {}

    Platform::CRectTransform& RectTransform() const;
    int CountOffers() const { return static_cast<int>(_activeOffers.size()); }
    const std::vector<Platform::CRef<CGoldPackOffer>>& Cards() const { return _activeOffers; }

    /// Whether a player's offer is a pack of this section.
    bool IsTargetPackOffer(const std::shared_ptr<IOffer>& offer) const;
    /// The height of a grid of so many cells, with the grid's padding and spacing.
    static float GridHeight(int cards, float width, float paddingHorizontal, float paddingVertical, Platform::vec2 cellSize,
                            Platform::vec2 spacing);

private:
    void RefreshActiveOffers();
    bool IsValidForAbTest(const IOffer& offer) const;
    bool HasAbTestTag(const IOffer& offer) const;
    void TryAutoSizeHeight();
    CGoldPackOffer* FindCard(const std::string& guid) const;

    ServerData::EValueEntity _targetEntityOffers = ServerData::EValueEntity::None;
    EStoreCategory _category = EStoreCategory::None;
    Platform::CRef<CGoldPackOffer> _template;
    Platform::COptionalRef<CStoreNoWifiContent> _noWifiContent;
    Platform::COptionalRef<Platform::CRectTransform> _offersHolder;
    bool _includeFreeOffers = false;
    bool _autoSizeHeightByContent = false;
    Platform::COptionalRef<Platform::CGridLayoutGroup> _offersGrid;
    bool _hasAbTestVariants = false;
    ERemoteConfigKey _abTestConfigKey = ERemoteConfigKey::None;

    std::vector<Platform::CRef<CGoldPackOffer>> _activeOffers;
    std::unique_ptr<Platform::CCancellationSource> _pulseCts;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneDestroyer> _destroyer;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<Tessaro::IPurchasing> _purchasing;
    Platform::CServiceRef<CUser> _user;

    AUTHORED_FIELDS(CStaticPackOffers, _targetEntityOffers, _category, _template, _noWifiContent, _offersHolder, _includeFreeOffers,
                    _autoSizeHeightByContent, _offersGrid, _hasAbTestVariants, _abTestConfigKey)
};

} // namespace Morvik
