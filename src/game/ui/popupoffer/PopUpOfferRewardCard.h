#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/popupoffer/PopUpOfferLayoutItem.h"
#include "game/ui/widgets/MonoPanel.h"
#include "game/ui/widgets/entities/UiEntityVisual.h"

#include <memory>

namespace Morvik
{

class COfferPopUpVisualSettings;

/// A currency's card in an offer pop-up: the amount on a badge, the currency's icon, both backgrounds in the
/// currency's colours.
class CPopUpOfferRewardCard final : public CMonoPanel, public IPopUpOfferLayoutItem
{
public:
    void SetVisualSettings(COfferPopUpVisualSettings& settings);
    /// Shows the entity. False, with the card left hidden, when the pop-up has no colours for it.
    bool Setup(std::shared_ptr<const ServerData::IValueEntity> entity);

    Platform::CRectTransform& Holder() const override { return RectTransform(); }
    std::shared_ptr<const ServerData::IValueEntity> Entity() const override { return _entity; }
    void SetHolder(const Platform::CRectTransform& holder) override;

    OrvaneEngine::CUiComponentText& CountText() const { return *_countValueText; }
    OrvaneEngine::CUiComponentImage* CardImage() const { return _cardImage.Get(); }
    OrvaneEngine::CUiComponentImage* CountImage() const { return _countImage.Get(); }

private:
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _cardImage;
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _countImage;
    Platform::CRef<CUiEntityVisual> _iconVisual;
    Platform::CRef<OrvaneEngine::CUiComponentText> _countValueText;

    Platform::CRef<COfferPopUpVisualSettings> _visualSettings;
    std::shared_ptr<const ServerData::IValueEntity> _entity;

    AUTHORED_FIELDS_EXTEND(CPopUpOfferRewardCard, CMonoPanel, _cardImage, _countImage, _iconVisual, _countValueText)
};

} // namespace Morvik
