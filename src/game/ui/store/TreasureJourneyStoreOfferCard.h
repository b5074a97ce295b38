#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiColorSwapper.h"
#include "engine/widgets/UiSpriteSwapper.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/widgets/entities/UiEntityVisual.h"

#include <memory>
#include <string>
#include <vector>

namespace Morvik
{

class CSoftCurrencyInflationHandler;
class CStoreOfferAnalyticsSender;
class CTreasureJourneyOffer;
class CTreasureJourneyStoreContent;

/// One numbered step of the store's treasure strip: the step's reward, its buy button while it is the step to buy,
/// a grey face with a tick once bought, and a padlock hint while an earlier step is still open. The strip takes its
/// cards from a pool and gives each one step after another.
class CTreasureJourneyStoreOfferCard final : public Platform::CComponent
{
public:
    void Inject(CSoftCurrencyInflationHandler& softCurrencyInflationHandler);

    void Setup(CTreasureJourneyStoreContent& parentContent, std::shared_ptr<CTreasureJourneyOffer> step);
    /// The card's place in the strip, from 0: its number, its link to the card before and its sibling place.
    void SetPositionIndex(int index);
    void RepaintVisual();

    const std::shared_ptr<CTreasureJourneyOffer>& Data() const { return _data; }
    int PositionIndex() const { return _positionIndex; }
    /// Whether a card's own badge shows: never for variants 0 and 1, on the first card only for 2, on every active
    /// card for any other (a negative variant read as unsigned included).
    static bool ShowsNoticeMarker(int markerVariant, int positionIndex, bool isActive);
    CUiBuyButton& BuyButton() const { return *_buyButton; }

    /// The card's colour for each look: locked, active, bought.
    enum EColor : int
    {
        Locked = 0,
        Active = 1,
        Purchased = 2,
    };

private:
    void SetupReward();
    void SetupBuyButton();
    void RepaintNoticeMarker();

    Platform::CRef<OrvaneEngine::CUiColorSwapper> _cardColorSwapper;
    Platform::CRef<OrvaneEngine::CUiColorSwapper> _tierColorSwapper;
    Platform::CRef<OrvaneEngine::CUiComponentText> _counterText;
    Platform::CRef<Platform::CObject> _glowEffect;
    Platform::CRef<OrvaneEngine::CUiSpriteSwapper> _arrowSwapper;
    Platform::CRef<OrvaneEngine::CUiComponentText> _rewardAmountText;
    Platform::CRef<CUiEntityVisual> _rewardVisual;
    Platform::CRef<CUiBuyButton> _buyButton;
    Platform::CRef<OrvaneEngine::CTweener> _importantMarkerTweener;
    Platform::CRef<OrvaneEngine::CTweener> _noticeMarkerTweener;
    Platform::CRef<Platform::CObject> _claimPreviousHolder;
    Platform::CRef<Platform::CObject> _claimedHolder;
    /// The material a bought step's images take; the others draw with the default.
    std::string _grayScaleMaterial;
    /// The images that turn grey once the step is bought.
    std::vector<Platform::CRef<Platform::CUiImage>> _graphics;
    /// Reports the step's offer once the card comes into sight.
    Platform::CRef<CStoreOfferAnalyticsSender> _analyticsSender;
    /// The step's name for the store's payment sheet, which the buy button reads; not shown on the card.
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _sheetName;

    Platform::CServiceRef<CSoftCurrencyInflationHandler> _softCurrencyInflationHandler;
    Platform::CRef<CTreasureJourneyStoreContent> _parentContent;
    int _positionIndex = 0;
    std::shared_ptr<CTreasureJourneyOffer> _data;

    AUTHORED_FIELDS(CTreasureJourneyStoreOfferCard, _cardColorSwapper, _tierColorSwapper, _counterText, _glowEffect, _arrowSwapper,
                    _rewardAmountText, _rewardVisual, _buyButton, _importantMarkerTweener, _noticeMarkerTweener, _claimPreviousHolder,
                    _claimedHolder, _grayScaleMaterial, _graphics, _analyticsSender, _sheetName)
};

} // namespace Morvik
