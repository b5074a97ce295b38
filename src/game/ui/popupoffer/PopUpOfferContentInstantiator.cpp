/*
 * Swaps the content in the middle of the pop-up whenever Repaint gets an offer, and passes on that
 * content's particle sources. One reference to the live content ties the two together: Repaint
 * replaces it, and GetParticlesSource reads it.
 */
#include "game/ui/popupoffer/PopUpOfferContentInstantiator.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "data/values/offers/EOfferTag.h"
#include "game/player/IOffer.h"
#include "game/ui/popupoffer/NoAdsPopUpOfferContent.h"
#include "game/ui/popupoffer/PopUpEntitiesOfferContent.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CPopUpOfferContentInstantiator);

void CPopUpOfferContentInstantiator::Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator)
{
    _instantiator = &instantiator;
}

void CPopUpOfferContentInstantiator::Repaint(std::shared_ptr<IOffer> offer)
{
    if (_currentContent)
    {
        _currentContent->Object().Destroy();
    }
    // Cleared before the null check, so after a null offer there is no content and no particle
    // source.
    _currentContent = {};
    if (!offer)
    {
        return;
    }
    CObject* parent = &_holder->Object();
    if (offer->HasTag(ServerData::EOfferTag::NoAdsPack))
    {
        auto& content = _instantiator->Instantiate(*_noAdsContent, parent);
        // Activated before it is filled; the no-ads content reports no particles while its card is
        // inactive.
        content.Object().SetActive(true);
        content.RepaintBonus(*offer);
        _currentContent = CRef<CBasePopUpOfferContent>(content);
    }
    else
    {
        auto& content = _instantiator->Instantiate(*_entitiesContent, parent);
        content.Object().SetActive(true);
        // The offer is moved away here, so it must not be read after this line.
        content.Setup(std::move(offer));
        _currentContent = CRef<CBasePopUpOfferContent>(content);
    }
}

std::vector<CRewardWithVisualSource> CPopUpOfferContentInstantiator::GetParticlesSource() const
{
    return _currentContent ? _currentContent->GetParticlesSource() : std::vector<CRewardWithVisualSource>{};
}

} // namespace Morvik
