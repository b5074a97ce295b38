/*
 * Fills a table line from a reward and an optional count, leaving the number at 0 for the count-up
 * to raise.
 */
#include "game/ui/missionresult/table/MissionProgressGeneralPanel.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/translation/ITranslation.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EValueEntity.h"
#include "game/config/ResourceConfigs.h"
#include "game/ui/widgets/ValueFormatter.h"

namespace Morvik
{

void CMissionProgressGeneralPanel::Setup(int index, std::string labelKey, const CRewardEntity& reward, const Platform::SColor& textColor,
                                         std::optional<int> count)
{
    Object().SetSiblingIndex(static_cast<std::size_t>(index));
    SetLabelKey(std::move(labelKey));
    // A null reward becomes 0 soft currency, so the line still has an icon and its count-up ends
    // at once. This comes before SetValue, which writes the icon chosen here.
    SetReward(reward ? reward->Id() : ServerData::EValueEntity::SoftCurrency, reward ? reward->Count() : 0);
    LabelText().SetColor(textColor, true);
    SetValue(0);
    RepaintLabel();
    // Set both ways because a pooled line may still show the badge of its previous use.
    _countHolder->SetActive(count.has_value());
    if (count)
    {
        _countText->SetValue("x" + CValueFormatter::GetValueShort(*count));
    }
}

REGISTER_COMPONENT(CMissionProgressGeneralPanel);

} // namespace Morvik
