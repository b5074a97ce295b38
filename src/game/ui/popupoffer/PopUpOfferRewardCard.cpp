/*
 * Shows one currency reward as a card whose two backgrounds take their colours from the pop-up's
 * visual settings, looked up by the entity's id. SetVisualSettings has to come before Setup, since
 * without colours Setup refuses the entity. SetHolder later moves the card to the slot chosen by
 * the layout.
 */
#include "game/ui/popupoffer/PopUpOfferRewardCard.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/ui/popupoffer/OfferPopUpVisualSettings.h"
#include "game/ui/widgets/ValueFormatter.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CPopUpOfferRewardCard);

void CPopUpOfferRewardCard::SetVisualSettings(COfferPopUpVisualSettings& settings)
{
    _visualSettings = CRef<COfferPopUpVisualSettings>(settings);
}

bool CPopUpOfferRewardCard::Setup(std::shared_ptr<const ServerData::IValueEntity> entity)
{
    if (!entity)
    {
        return false;
    }
    // Missing settings end up the same way as a currency without colours: the pointer is null and
    // the card is refused.
    const SCurrencyVisualSettings* colors = _visualSettings ? _visualSettings->GetColorSettings(entity->Id()) : nullptr;
    if (!colors)
    {
        LogError("The offer pop-up has no card colours for {}", EnumName(entity->Id()));
        SetVisible(false);
        return false;
    }
    // Stored only once the colours are found, so a refused entity never replaces the one Entity()
    // returns.
    _entity = std::move(entity);
    SetVisible(true);
    if (auto* card = _cardImage.Get())
    {
        card->SetColor(colors->CardBgColor, true);
    }
    if (auto* count = _countImage.Get())
    {
        count->SetColor(colors->CountBgColor, true);
    }
    if (const auto* consumable = dynamic_cast<const ServerData::CConsumableValueEntity*>(_entity.get()))
    {
        _countValueText->SetValue(CValueFormatter::GetValueShort(consumable->Count()));
    }
    _iconVisual->Set(_entity->Id(), false);
    return true;
}

void CPopUpOfferRewardCard::SetHolder(const CRectTransform& holder)
{
    RectTransform().SetAnchoredPosition(holder.AnchoredPosition());
}

} // namespace Morvik
