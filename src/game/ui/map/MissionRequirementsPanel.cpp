#include "game/ui/map/MissionRequirementsPanel.h"

#include "platform/content/Template.h"
#include "platform/core/Format.h"
#include "platform/scene/Object.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/pools/PooledObject.h"
#include "data/weapons/WeaponTierConfig.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/player/User.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"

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
    _weaponTierConfig = &weaponsConfig.Tiers();
    _user = &user;
}

void CMissionRequirementsPanel::Initialize()
{
    _requirementsPool = OrvaneEngine::CSimpleEnginePool::Create(*_instantiator, _requirementCard.Get(), CRef<CObject>(_content->Object()));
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
    if (_animationTokenSource)
    {
        _animationTokenSource->Cancel();
    }
    _animationTokenSource = _ctsProvider->GetNewLinkedCts();
    const CCancellationToken token = _animationTokenSource->Token();
    _requirementWeaponTierCard->Object().SetActive(false);
    _requirementsPool->ReturnAll();
    _cards.clear();
    const auto& parts = _weaponTierConfig->GetWeaponPartsConfig(weaponTier);
    int index = 0;
    for (const auto& [stat, value] : CWeaponStatRequirementCard::RequiredStats(parts, requirements))
    {
        auto& card = _requirementsPool->Get<CWeaponStatRequirementCard>();
        card.Setup(stat, GetFormatValue(stat, value), index);
        card.OverrideScale(_requirementCardScale);
        card.PlayAnimation(static_cast<float>(index + 1) * CardDelayStep, token);
        _cards.emplace_back(card);
        ++index;
    }
    const auto& weapon = _user->Weapons().EquippedWeapon();
    if (weapon && weapon->Tier() == requiredWeaponTier)
    {
        return;
    }
    auto& tierCard = *_requirementWeaponTierCard;
    tierCard.Object().SetActive(true);
    tierCard.Object().SetAsLastSibling();
    tierCard.OverrideValue(ToText(requiredWeaponTier));
    tierCard.PlayAnimation(static_cast<float>(_cards.size()) * CardDelayStep, token);
    tierCard.OverrideScale(_requirementCardScale);
}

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
