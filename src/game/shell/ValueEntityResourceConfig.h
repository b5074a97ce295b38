#pragma once

#include "data/values/EValueEntity.h"
#include "platform/core/EnumNames.h"
#include "platform/ui/Color.h"

#include <memory>
#include <string>

namespace Morvik
{

class ITemplateOverrides;

/// The sizes an entity's icon comes in.
enum class EValueEntityIconSize : int
{
    None = 0,
    Small = 1,
    Medium = 2,
};

ENUM_NAMES(EValueEntityIconSize, None, Small, Medium)

/// What shows one value entity: its icons by size and as a reward (sprite names of the UI atlas), the glyph that
/// stands for it inside a text, and its card colours.
struct CValueEntityResourceConfig
{
    ServerData::EValueEntity Id = ServerData::EValueEntity::None;
    std::string SmallIcon;
    std::string MediumIcon;
    std::string RewardIcon;
    /// Its one colour: the card's background and the tint of its count.
    Platform::SColor CardColor = Platform::SColor(0.13f, 0.17f, 0.22f, 1);
    Platform::SColor CountColor = Platform::SColor(0.08f, 0.10f, 0.13f, 0.85f);

    const std::string& GetIconBySize(EValueEntityIconSize size) const
    {
        return size == EValueEntityIconSize::Medium ? MediumIcon : SmallIcon;
    }
    /// The inline sprite of the icon, for prices written inside a label.
    std::string GetTextIcon() const { return SmallIcon.empty() ? std::string() : "<sprite name=\"" + SmallIcon + "\">"; }
};

/// What shows a live event's own currency (its icons by size) and the pool templates it replaces while it runs.
struct CLiveEventConfig
{
    int EventId = 0;
    std::string SmallCurrencyIcon;
    std::string MediumCurrencyIcon;
    /// The event's themed templates (barrels, effects); none when it replaces nothing.
    std::shared_ptr<const ITemplateOverrides> TemplateOverrides;

    const std::string& GetCurrencyIconBySize(EValueEntityIconSize size) const
    {
        return size == EValueEntityIconSize::Medium ? MediumCurrencyIcon : SmallCurrencyIcon;
    }
};

/// A profile avatar: the value entity that unlocks it and its picture (a sprite of the UI atlas).
struct CPlayerAvatarsConfig
{
    ServerData::EValueEntity UnlockValueEntity = ServerData::EValueEntity::None;
    std::string AvatarSprite;
    int AvatarIconId = 0;
};

} // namespace Morvik
