#pragma once

#include "platform/content/Fields.h"
#include "platform/core/text/EnumNames.h"
#include "platform/ui/Color.h"
#include "engine/bundles/BundleLink.h"
#include "data/values/EValueEntity.h"

#include <memory>
#include <string>
#include <vector>

namespace ServerData
{
enum class ELiveEvent : int;
} // namespace ServerData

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

/// One of an entity's icons: the size it is drawn for and its sprite (a name of the UI atlases).
struct SValueEntityIconData
{
    EValueEntityIconSize Size = EValueEntityIconSize::None;
    std::string Icon;

    AUTHORED_FIELDS(SValueEntityIconData, Size, Icon)
};

/// The icon of the first entry of that size; empty when the list has none.
std::string FindIconBySize(const std::vector<SValueEntityIconData>& icons, EValueEntityIconSize size);

/// The inline sprite that stands for a thing inside a label; empty without a sprite.
std::string TextIconOf(const std::string& textSprite);

/// What shows one value entity: its icons by size, its icon as a reward and the glyph that stands for it inside a
/// text (sprite names of the UI atlases).
struct CValueEntityResourceConfig
{
    ServerData::EValueEntity Id = ServerData::EValueEntity::None;
    std::vector<SValueEntityIconData> IconData;
    std::string TextSprite;
    std::string RewardIcon;

    /// The icon of that size; empty when there is none. The event point has no icon of its own: each live event's
    /// config holds its currency's, so asking here is a mistake that is logged.
    std::string GetIconBySize(EValueEntityIconSize size) const;
    /// The inline sprite of the entity, for prices written inside a label.
    std::string GetTextIcon() const { return TextIconOf(TextSprite); }

    AUTHORED_FIELDS(CValueEntityResourceConfig, Id, IconData, TextSprite, RewardIcon)
};

/// The colours of an entity's reward card: the card itself and the plate under its count.
struct CEntityRewardVisualConfig
{
    ServerData::EValueEntity Id = ServerData::EValueEntity::None;
    Platform::SColor CardBgColor = Platform::SColor(0.13f, 0.17f, 0.22f, 1);
    Platform::SColor CountBgColor = Platform::SColor(0.08f, 0.10f, 0.13f, 0.85f);

    AUTHORED_FIELDS(CEntityRewardVisualConfig, Id, CardBgColor, CountBgColor)
};

/// What shows a live event: its look on the map's tray icon, its contracts' icon and banner, the template of its
/// exclusive-reward screen, its own currency's icons by size, and the pool templates it replaces while it runs.
struct CLiveEventConfig
{
    /// ELiveEvent::None (0) until the config is read.
    ServerData::ELiveEvent Id{};
    /// The template of the event's look that the tray icon makes a copy of (a tray icon visual).
    OrvaneEngine::CBundleLink TrayIcon;
    std::string ContractIcon;
    std::string ContractBanner;
    /// The exclusive-reward screen's template; names nothing while the event has none.
    OrvaneEngine::CBundleLink ExclusiveRewardMenuContext;
    std::vector<SValueEntityIconData> CurrencyIconData;
    /// The event's themed templates (barrels, effects); none when it replaces nothing.
    std::shared_ptr<const ITemplateOverrides> TemplateOverrides;

    std::string GetCurrencyIconBySize(EValueEntityIconSize size) const { return FindIconBySize(CurrencyIconData, size); }

    AUTHORED_FIELDS(CLiveEventConfig, Id, TrayIcon, ContractIcon, ContractBanner, ExclusiveRewardMenuContext, CurrencyIconData)
};

/// The icon a cross-promotion shows for a reward, in place of the reward's usual icon.
struct CCrossPromoRewardIconConfig
{
    ServerData::EValueEntity Id = ServerData::EValueEntity::None;
    std::string Icon;

    AUTHORED_FIELDS(CCrossPromoRewardIconConfig, Id, Icon)
};

/// A profile avatar: the value entity that unlocks it and its picture (a sprite of the UI atlas).
struct CPlayerAvatarsConfig
{
    ServerData::EValueEntity UnlockValueEntity = ServerData::EValueEntity::None;
    std::string AvatarSprite;
    int AvatarIconId = 0;
};

} // namespace Morvik
