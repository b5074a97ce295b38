#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pools/SimpleEnginePool.h"
#include "game/ui/dialogs/weapons/WeaponStatRequirementCard.h"
#include "game/ui/widgets/MonoPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class ICtsProvider;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace ServerData
{
class CWeaponTierConfig;
class CWeaponsConfig;
} // namespace ServerData

namespace Morvik
{

class CUser;

/// What the rifle still lacks for the chosen mission, as small cards on the map: the value of each stat that the
/// required part upgrades bring and, when the rifle is of another tier, the tier needed. The cards drop in one
/// after another, in rows of a grid.
class CMissionRequirementsPanel final : public CMonoPanel, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr float CardDelayStep = 0.06f;
    /// The most cards a row of the panel holds; more go into further rows.
    static constexpr int MaxCardsInRow = 4;

    CMissionRequirementsPanel();
    ~CMissionRequirementsPanel() override;

    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, OrvaneEngine::ICtsProvider& ctsProvider,
                const ServerData::CWeaponsConfig& weaponsConfig, CUser& user);
    void Initialize() override;

    /// Paints the cards of the required upgrades, read in the parts table of that content tier, and the tier card
    /// when the rifle in hand is not of the required (display) tier.
    void Repaint(const CWeaponStatRequirementCard::CPartRequirements& requirements, int weaponTier, int requiredWeaponTier);
    static std::string GetFormatValue(ServerData::EWeaponStatId stat, float value);

    /// The stat cards shown now, in order; the tier card apart.
    std::vector<const CWeaponStatRequirementCard*> ShownCards() const;
    const CWeaponStatRequirementCard& TierCard() const { return *_requirementWeaponTierCard; }
    bool IsTierCardShown() const;

private:
    void FitCardsToPanel();

    Platform::CRef<CWeaponStatRequirementCard> _requirementCard;
    Platform::CRef<CWeaponStatRequirementCard> _requirementWeaponTierCard;
    float _requirementCardScale = 0.8f;
    Platform::CRef<Platform::CRectTransform> _content;

    std::unique_ptr<Platform::CCancellationSource> _animationTokenSource;
    const ServerData::CWeaponTierConfig* _weaponTierConfig = nullptr;
    std::unique_ptr<OrvaneEngine::CSimpleEnginePool> _requirementsPool;
    std::vector<Platform::CRef<CWeaponStatRequirementCard>> _cards;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<CUser> _user;

    AUTHORED_FIELDS_EXTEND(CMissionRequirementsPanel, CMonoPanel, _requirementCard, _requirementWeaponTierCard, _requirementCardScale,
                           _content)
};

} // namespace Morvik
