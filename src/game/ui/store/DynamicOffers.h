#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/store/StoreCategory.h"
#include "game/ui/store/StoreDynamicOffer.h"

#include <memory>
#include <vector>

namespace OrvaneEngine::OrvaneFramework
{
class COrvaneDestroyer;
class COrvaneInstantiator;
} // namespace OrvaneEngine::OrvaneFramework

namespace Platform
{
class CObject;
}

namespace Tessaro
{
class IPurchasing;
}

namespace Morvik
{

class CStoreDynamicOffer;
class CUser;
class IOffer;

/// The store's first section: a card for each special offer the server sent that the shop may list (no ads, the
/// subscription, each weapon offer, the bank bundle), in the order of the player's offers, each shown by its own
/// rule. Nothing is built before the store is ready to sell.
class CDynamicOffers final : public Platform::CComponent, public IStoreCategory, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CUser& user, Tessaro::IPurchasing& purchasing, OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                OrvaneEngine::OrvaneFramework::COrvaneDestroyer& destroyer);
    void Initialize() override;

    EStoreCategory Category() const override { return EStoreCategory::DynamicOffers; }
    IStoreOffer* TryGetOfferByEntity(ServerData::EValueEntity entity) override;
    std::vector<IStoreOffer*> GetOffers() override;
    void PulseButtons() override {}
    void ClearAll() override;
    void Refresh() override;
    void Disable() override {}

    const std::vector<Platform::CRef<CStoreDynamicOffer>>& Cards() const { return _activeOffers; }

private:
    void RefreshActiveOffers();
    CStoreDynamicOffer* FindCard(const IOffer& offer) const;
    CStoreDynamicOffer* ChooseTemplate(const IOffer& offer) const;

    std::vector<Platform::CRef<CStoreDynamicOffer>> _templates;
    Platform::CRef<CStoreDynamicOffer> _weaponTemplate;
    Platform::CRef<Platform::CObject> _offersRoot;
    Platform::CRef<Platform::CObject> _setOffersUnderThisSibling;

    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<Tessaro::IPurchasing> _purchasing;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneDestroyer> _destroyer;
    std::vector<Platform::CRef<CStoreDynamicOffer>> _activeOffers;

    AUTHORED_FIELDS(CDynamicOffers, _templates, _weaponTemplate, _offersRoot, _setOffersUnderThisSibling)
};

} // namespace Morvik
