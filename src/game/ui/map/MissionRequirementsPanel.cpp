#include "game/ui/map/MissionRequirementsPanel.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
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
    if (!weapon || weapon->Tier() != requiredWeaponTier)
    {
        auto& tierCard = *_requirementWeaponTierCard;
        tierCard.Object().SetActive(true);
        tierCard.Object().SetAsLastSibling();
        tierCard.OverrideValue(ToText(requiredWeaponTier));
        tierCard.PlayAnimation(static_cast<float>(_cards.size()) * CardDelayStep, token);
        tierCard.OverrideScale(_requirementCardScale);
    }
    FitRowToPanel();
}

void CMissionRequirementsPanel::FitRowToPanel()
{
    // A mission that asks for many stats would run the row past the panel, over what the mission pays: the row keeps
    // its slots and shrinks as a whole to the panel's width, centred in it.
    const int count = static_cast<int>(_cards.size()) + (IsTierCardShown() ? 1 : 0);
    const auto* layout = _content->Object().GetComponent<CHorizontalLayoutGroup>();
    const float slot = CRectTransform::Of(_requirementCard->Object()).SizeDelta().x;
    const float row = static_cast<float>(count) * slot + static_cast<float>(std::max(0, count - 1)) * (layout ? layout->Spacing() : 0.0f);
    const float room = CRectTransform::Of(Object()).Rect().Size.x;
    const float fit = row > room && row > 0 ? room / row : 1.0f;
    _content->SetSizeDelta(vec2(std::max(0.0f, row - room), _content->SizeDelta().y));
    _content->Transform().SetLocalScale(vec3(fit, fit, 1.0f));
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
