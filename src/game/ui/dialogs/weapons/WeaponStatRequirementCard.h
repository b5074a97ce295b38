#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/widgets/ViewContent.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform
{
class CSprite;
}

namespace ServerData
{
class CWeaponPartsConfig;
enum class EWeaponPartType : int;
enum class EWeaponStatId : int;
} // namespace ServerData

namespace Morvik
{

class CResourceConfigs;
class CWeapon;

/// A small card of one rifle stat that a mission asks for: its icon and the value needed. Its object carries a
/// CPooledObject, so lists take cards from a pool and give them back.
class CWeaponStatRequirementCard final : public Platform::CComponent
{
public:
    using CPartRequirements = std::vector<std::pair<ServerData::EWeaponPartType, int>>;
    using CStatValues = std::vector<std::pair<ServerData::EWeaponStatId, float>>;

    /// One stat a mission asks for beside what the rifle in hand has of it.
    struct SStatComparison
    {
        ServerData::EWeaponStatId Stat{};
        float Current = 0;
        float Required = 0;

        /// Whether the rifle already has enough of it: for the reload, which is better shorter, as short or shorter.
        bool IsMet() const;
    };

    /// The stats that the required upgrades of the parts bring, one card each, in the order of the parts.
    static CStatValues RequiredStats(const ServerData::CWeaponPartsConfig& parts, const CPartRequirements& requirements);
    /// The stats of RequiredStats, each with the rifle's own value of it (the part's first step when there is no
    /// rifle).
    static std::vector<SStatComparison> CompareStats(const ServerData::CWeaponPartsConfig& parts, const CPartRequirements& requirements,
                                                     const CWeapon* weapon);
    /// A stat's value as its card shows it: "120", "73%", "1000m", "1.50s"; throws for a stat without a form.
    static std::string FormatStatValue(ServerData::EWeaponStatId stat, float value);
    /// The rifle's value against the one asked for, "120/240", the rifle's in the shortfall's colour while it falls short.
    static std::string FormatComparison(const SStatComparison& comparison);
    /// The rifle's tier against the chapter's, set as a stat card sets its values: the mission asks for that tier
    /// and no other, so a rifle of another tier falls short of it.
    static std::string FormatTierComparison(int current, int required);
    void Inject(const CResourceConfigs& resourceConfigs) { _resourceConfigs = &resourceConfigs; }
    /// Places the card at that index among its siblings and paints it with the stat's icon of the resource configs.
    void Setup(ServerData::EWeaponStatId stat, const std::string& value, int index);
    void OverrideValue(const std::string& value);
    /// Writes the stat's name on a card whose layout has a place for it.
    void SetName(const std::string& name);
    void OverrideScale(float scale);
    /// Drops the card in from a little above after the delay; not awaited.
    void PlayAnimation(float delay, Platform::CCancellationToken token);

    const std::string& Value() const { return _valueText->Text(); }
    /// Empty on a card without a name.
    std::string Name() const { return _nameText ? _nameText->Text() : std::string(); }
    float Scale() const;

private:
    Platform::CTask<> Appear(float delay, Platform::CCancellationToken token);

    Platform::CRef<OrvaneEngine::CUiComponentImage> _iconImage;
    Platform::CRef<OrvaneEngine::CUiComponentText> _valueText;
    /// Only the dialog's cards name their stat; the map's small ones show the icon alone.
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _nameText;
    SViewContent _content;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;

    AUTHORED_FIELDS(CWeaponStatRequirementCard, _iconImage, _valueText, _nameText, _content)
};

} // namespace Morvik
