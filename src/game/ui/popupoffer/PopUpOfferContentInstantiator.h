#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "game/ui/popupoffer/BasePopUpOfferContent.h"

#include <memory>
#include <vector>

namespace OrvaneEngine::OrvaneFramework
{
class COrvaneInstantiator;
}

namespace Morvik
{

class CNoAdsPopUpOfferContent;
class CPopUpEntitiesOfferContent;
class IOffer;

/// Makes the middle of an offer pop-up for each offer it shows: the no-ads content for the no-ads pack, the
/// reward cards for every other offer. The previous offer's content goes first.
class CPopUpOfferContentInstantiator final : public Platform::CComponent
{
public:
    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator);

    void Repaint(std::shared_ptr<IOffer> offer);
    /// Where the shown content's rewards fly from; none without a content.
    std::vector<CRewardWithVisualSource> GetParticlesSource() const;
    /// The live content, or none.
    CBasePopUpOfferContent* CurrentContent() const { return _currentContent.Get(); }

private:
    Platform::CRef<CNoAdsPopUpOfferContent> _noAdsContent;
    Platform::CRef<CPopUpEntitiesOfferContent> _entitiesContent;
    Platform::CRef<Platform::CRectTransform> _holder;
    Platform::CRef<CBasePopUpOfferContent> _currentContent;

    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;

    AUTHORED_FIELDS(CPopUpOfferContentInstantiator, _noAdsContent, _entitiesContent, _holder)
};

} // namespace Morvik
