/*
 * Turns a mission's part requirements into stat comparisons and shows each as text on a small
 * card. The static methods do the reckoning without a card: CompareStats pairs the rifle's values
 * with the required ones, and FormatComparison colours and writes them. The dialog then passes
 * that text to Setup on a card. PlayAnimation is separate from the painting and only moves and
 * fades the card's content.
 */
#include "game/ui/dialogs/weapons/WeaponStatRequirementCard.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/tween/KillTweensOnCancel.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/math/Math.h"
#include "data/weapons/EWeaponRarity.h"
#include "data/weapons/EWeaponStatId.h"
#include "data/weapons/WeaponPartsConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/player/weapons/Weapon.h"
#include "game/ui/widgets/ValueFormatter.h"

#include <stdexcept>

namespace Morvik
{

using namespace Platform;

namespace RequirementCardDetail
{

// How far above its resting height of 0 the card starts.
constexpr float DropHeight = 25;
// Shared by the fade and the drop, so both end together.
constexpr float AppearDuration = 0.12f;
/// The rifle's value while it falls short; the value asked for keeps the card's own amber.
constexpr const char* ShortfallColor = "#FF6B5A";
/// The rifle's value once it has enough.
constexpr const char* MetColor = "#F2F5F8";

} // namespace RequirementCardDetail

CWeaponStatRequirementCard::CStatValues CWeaponStatRequirementCard::RequiredStats(const ServerData::CWeaponPartsConfig& parts,
                                                                                  const CPartRequirements& requirements)
{
    // Stats are listed part by part and not merged: two parts that give the same stat make two
    // entries.
    CStatValues stats;
    for (const auto& [partType, upgrades] : requirements)
    {
        // A mission counts upgrades, and so do the part's stat steps: the card shows what the part gives once it has
        // them, as the rifle's own stats will show it then.
        for (const auto& [stat, value] : parts.GetPartStatsValues(partType, upgrades, ServerData::EWeaponRarity::None))
        {
            stats.emplace_back(stat, value);
        }
    }
    return stats;
}

bool CWeaponStatRequirementCard::SStatComparison::IsMet() const
{
    // Reload is the one stat where less is better: 1.4 against a required 1.5 is met, while a
    // damage of 120 against 240 is not.
    return Stat == ServerData::EWeaponStatId::Reload ? Current <= Required : Current >= Required;
}

std::vector<CWeaponStatRequirementCard::SStatComparison>
CWeaponStatRequirementCard::CompareStats(const ServerData::CWeaponPartsConfig& parts, const CPartRequirements& requirements,
                                         const CWeapon* weapon)
{
    // Walks the requirements in the same order as RequiredStats, so the entries of both lists
    // match one to one.
    std::vector<SStatComparison> comparisons;
    for (const auto& [partType, upgrades] : requirements)
    {
        // Without a rifle, the part's first step.
        const auto first = parts.GetPartStatsValues(partType, 0, ServerData::EWeaponRarity::None);
        for (const auto& [stat, value] : parts.GetPartStatsValues(partType, upgrades, ServerData::EWeaponRarity::None))
        {
            // The rifle's own value, at its tier and rarity, as the armory shows it and a mission plays it.
            const float* has = first.Find(stat);
            // The fallback is per stat: without a rifle, a stat that the part's first step does
            // not list counts as 0.
            const float current = weapon ? weapon->GetWeaponStatEffectiveValue(stat) : has ? *has : 0.0f;
            comparisons.push_back({.Stat = stat, .Current = current, .Required = value});
        }
    }
    return comparisons;
}

namespace RequirementCardDetail
{

std::string Compared(bool met, const std::string& current, const std::string& required)
{
    // Only the first value is wrapped in a colour, so 120 of 240 has a red 120 and leaves the
    // slash and the 240 in the text's own colour.
    return Format("<color={0}>{1}</color>/{2}", met ? MetColor : ShortfallColor, current, required);
}

} // namespace RequirementCardDetail

std::string CWeaponStatRequirementCard::FormatComparison(const SStatComparison& comparison)
{
    // Whether the stat is met is decided on the raw values, not on the rounded texts shown.
    return RequirementCardDetail::Compared(comparison.IsMet(), FormatStatValue(comparison.Stat, comparison.Current),
                                           FormatStatValue(comparison.Stat, comparison.Required));
}

std::string CWeaponStatRequirementCard::FormatTierComparison(int current, int required)
{
    // Equality, not at least: tier 4 where tier 3 is asked for is coloured as a shortfall too.
    return RequirementCardDetail::Compared(current == required, ToText(current), ToText(required));
}

std::string CWeaponStatRequirementCard::FormatStatValue(ServerData::EWeaponStatId stat, float value)
{
    using ServerData::EWeaponStatId;
    // Rounded to whole numbers except for the reload, where fractions of a second matter: a
    // stability of 72.6 reads 73%.
    switch (stat)
    {
    case EWeaponStatId::Damage:
    case EWeaponStatId::Magazine:
    case EWeaponStatId::Velocity:
        return ToText(OrvaneEngine::CMath::RoundToInt(value));
    case EWeaponStatId::Stability:
        return Format("{0}%", OrvaneEngine::CMath::RoundToInt(value));
    case EWeaponStatId::Range:
        return Format("{0}m", OrvaneEngine::CMath::RoundToInt(value));
    case EWeaponStatId::Reload:
        // As the armory writes the rifle's reload: "1.50s".
        return CValueFormatter::ReloadSeconds(value);
    default:
        // A stat new to the parts config needs a case above first, or the exception leaves
        // FormatComparison and stops the painting of the cards.
        throw std::invalid_argument(Format("Unknown stat id: {0}", EnumName(stat)));
    }
}

void CWeaponStatRequirementCard::Setup(ServerData::EWeaponStatId stat, const std::string& value, int index)
{
    // The index must not be negative, as the cast would turn it into a huge position.
    Object().SetSiblingIndex(static_cast<std::size_t>(index));
    const auto* config = _resourceConfigs->GetWeaponStatConfig(stat);
    // A stat without a config clears the icon, so a pooled card does not keep the one of its
    // former stat.
    _iconImage->SetSprite(config ? LoadSpriteOrDefault(config->Icon) : nullptr);
    _valueText->SetValue(value);
}

void CWeaponStatRequirementCard::OverrideValue(const std::string& value)
{
    _valueText->SetValue(value);
}

void CWeaponStatRequirementCard::SetName(const std::string& name)
{
    // The name text is optional, and a card without one ignores the call.
    if (_nameText)
    {
        _nameText->SetValue(name);
    }
}

void CWeaponStatRequirementCard::OverrideScale(float scale)
{
    _content.RectTransform().Transform().SetLocalScale(vec3(scale));
}

float CWeaponStatRequirementCard::Scale() const
{
    // OverrideScale sets all axes alike, so x stands for the whole scale.
    return _content.RectTransform().Transform().LocalScale().x;
}

void CWeaponStatRequirementCard::PlayAnimation(float delay, CCancellationToken token)
{
    // The token also ends the coroutine during the delay, when there are no tweens to kill yet.
    Appear(delay, token).CancelledBy(token).Forget();
}

CTask<> CWeaponStatRequirementCard::Appear(float delay, CCancellationToken token)
{
    CCanvasGroup* group = &_content.CanvasGroup();
    CRectTransform* rect = &_content.RectTransform();
    // Hidden and raised before the delay, or the card would show at its place while it waits its
    // turn.
    group->SetAlpha(0);
    rect->SetAnchoredPosition(vec2(rect->AnchoredPosition().x, RequirementCardDetail::DropHeight));
    co_await DelayUnscaled(delay);
    CTween fade = TweenFade(*group, 0, 1, RequirementCardDetail::AppearDuration).SetEase(EEase::InOutSine);
    // Only y is driven; x is read again at each step, so a sideways move by the layout is kept.
    CTween drop = TweenFloat(*this, RequirementCardDetail::DropHeight, 0, RequirementCardDetail::AppearDuration,
                             [rect](float y) { rect->SetAnchoredPosition(vec2(rect->AnchoredPosition().x, y)); })
                      .SetEase(EEase::InOutSine);
    // Killed with the token, as the list that showed them is painted again.
    auto registration = KillTweensOnCancel(token, {fade, drop});
    // Waiting for the drop keeps the registration in scope while the tweens run; the fade has the
    // same length and needs no wait of its own.
    co_await drop;
}

REGISTER_COMPONENT(CWeaponStatRequirementCard);

} // namespace Morvik
