/*
 * Builds the list of cards for what a mission requires and fits it into the panel. Initialize
 * makes a pool from the stat card and hides both authored cards, so it must run before Repaint.
 * Each Repaint cancels the previous animations, returns the old cards, takes one from the pool for
 * each required stat and shows the single tier card if the equipped weapon's tier differs. The
 * fitting comes last because it counts the cards then shown.
 */
#include "game/ui/map/MissionRequirementsPanel.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/pools/PooledObject.h"
#include "data/weapons/WeaponTierConfig.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/player/User.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CMissionRequirementsPanel);

CMissionRequirementsPanel::CMissionRequirementsPanel() = default;
CMissionRequirementsPanel::~CMissionRequirementsPanel() = default;

void CMissionRequirementsPanel::Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                                       OrvaneEngine::ICtsProvider& ctsProvider, const ServerData::CWeaponsConfig& weaponsConfig,
                                       CUser& user)
{
    _instantiator = &instantiator;
    _ctsProvider = &ctsProvider;
    // Points into the weapons config, which must therefore outlive the panel.
    _weaponTierConfig = &weaponsConfig.Tiers();
    _user = &user;
}

void CMissionRequirementsPanel::Initialize()
{
    _requirementsPool = OrvaneEngine::CSimpleEnginePool::Create(*_instantiator, _requirementCard.Get(), CRef<CObject>(_content->Object()));
    // The stat card serves as the pool's pattern and the tier card is shown directly when needed,
    // so neither may appear before a Repaint.
    _requirementCard->Object().SetActive(false);
    _requirementWeaponTierCard->Object().SetActive(false);
}

std::string CMissionRequirementsPanel::GetFormatValue(ServerData::EWeaponStatId stat, float value)
{
    return CWeaponStatRequirementCard::FormatStatValue(stat, value);
}

void CMissionRequirementsPanel::Repaint(const CWeaponStatRequirementCard::CPartRequirements& requirements, int weaponTier,
                                        int requiredWeaponTier)
{
    // Cards go back to the pool below and may be handed out again at once; an animation left over
    // from the last painting must not go on moving them.
    if (_animationTokenSource)
    {
        _animationTokenSource->Cancel();
    }
    _animationTokenSource = _ctsProvider->GetNewLinkedCts();
    const CCancellationToken token = _animationTokenSource->Token();
    _requirementWeaponTierCard->Object().SetActive(false);
    _requirementsPool->ReturnAll();
    _cards.clear();
    // This tier selects the parts table only; the tier card is judged by requiredWeaponTier.
    const auto& parts = _weaponTierConfig->GetWeaponPartsConfig(weaponTier);
    int index = 0;
    for (const auto& [stat, value] : CWeaponStatRequirementCard::RequiredStats(parts, requirements))
    {
        auto& card = _requirementsPool->Get<CWeaponStatRequirementCard>();
        card.Setup(stat, GetFormatValue(stat, value), index);
        card.OverrideScale(_requirementCardScale);
        // Each card starts one step later than the one before: 0.06, 0.12, 0.18.
        card.PlayAnimation(static_cast<float>(index + 1) * CardDelayStep, token);
        _cards.emplace_back(card);
        ++index;
    }
    const auto& weapon = _user->Weapons().EquippedWeapon();
    // Having no equipped weapon counts as a wrong tier, so the card is shown then too.
    if (!weapon || weapon->Tier() != requiredWeaponTier)
    {
        auto& tierCard = *_requirementWeaponTierCard;
        tierCard.Object().SetActive(true);
        // Pooled cards share the parent, so the tier card is moved behind them to take the last
        // place in the grid.
        tierCard.Object().SetAsLastSibling();
        tierCard.OverrideValue(ToText(requiredWeaponTier));
        tierCard.PlayAnimation(static_cast<float>(_cards.size()) * CardDelayStep, token);
        tierCard.OverrideScale(_requirementCardScale);
    }
    FitCardsToPanel();
}

void CMissionRequirementsPanel::FitCardsToPanel()
{
    // The cards stand in rows of the grid's column count at most, the rows as even as the count allows (seven cards
    // are four over three), so that a boss's six stats and its tier keep a readable size in the header. Only a list
    // longer than the grid holds shrinks, as a whole, to the panel, centred in it.
    auto* grid = _content->Object().GetComponent<CGridLayoutGroup>();
    if (!grid)
    {
        return;
    }
    const int count = static_cast<int>(_cards.size()) + (IsTierCardShown() ? 1 : 0);
    // Both divisions round up. Five cards give (5 + 3) / 4 = 2 rows and (5 + 1) / 2 = 3 columns,
    // so three over two. An empty list still gives one row and one column.
    const int rows = std::max(1, (count + MaxCardsInRow - 1) / MaxCardsInRow);
    const int columns = std::max(1, (count + rows - 1) / rows);
    grid->SetConstraint(EGridConstraint::FixedColumnCount, columns);
    const vec2 cell = grid->CellSize();
    const vec2 spacing = grid->Spacing();
    // Gaps lie only between cells: three columns of 100 with a spacing of 10 take 320.
    const vec2 block(static_cast<float>(columns) * cell.x + static_cast<float>(columns - 1) * spacing.x,
                     static_cast<float>(rows) * cell.y + static_cast<float>(rows - 1) * spacing.y);
    const vec2 room = CRectTransform::Of(Object()).Rect().Size;
    // Capped at 1, so a short list is never enlarged; the tighter direction decides for both.
    const float fit = std::min({1.0f, block.x > 0 ? room.x / block.x : 1.0f, block.y > 0 ? room.y / block.y : 1.0f});
    // The scale below shrinks the content too, so its size is first enlarged by the inverse. With
    // a room of 400 and a fit of 0.5 the delta is 400: content stretched to the panel becomes 800
    // wide and is drawn as 400.
    _content->SetSizeDelta(room / fit - room);
    _content->Transform().SetLocalScale(vec3(fit, fit, 1.0f));
}

// The pointers refer to pooled cards, which the next Repaint returns and may fill with other
// stats; don't keep them past it.
std::vector<const CWeaponStatRequirementCard*> CMissionRequirementsPanel::ShownCards() const
{
    std::vector<const CWeaponStatRequirementCard*> shown;
    for (const auto& card : _cards)
    {
        shown.push_back(card.Get());
    }
    return shown;
}

bool CMissionRequirementsPanel::IsTierCardShown() const
{
    return _requirementWeaponTierCard->Object().ActiveSelf();
}

} // namespace Morvik
