#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "engine/pools/SimpleEnginePool.h"
#include "engine/widgets/Tweener.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/dialogs/BaseDialogContent.h"
#include "game/ui/dialogs/weapons/PreMissionChain.h"
#include "game/ui/dialogs/weapons/WeaponStatRequirementCard.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OrvaneEngine::OrvaneFramework
{
class COrvaneInstantiator;
}

namespace ServerData
{
class CWeaponsConfig;
} // namespace ServerData

namespace Morvik
{

class CNewGamePlusProvider;
class CWeaponStatRequirementCard;
class IRemoteConfig;
class ITutorialManager;

/// Tells the player that the rifle in hand falls short of the chosen mission: a card for each stat the mission asks
/// for (and for the tier, when the rifle is of another), a button to the armory and, when the mission allows it, a
/// button that plays it anyway.
class CWeaponMissionNeededDialogContent final : public CBaseDialogContent<CWeaponMissionNeededDialogSignal>
{
public:
    static constexpr int CrowdedCardCount = 6;
    /// The word over the tier card's number.
    static constexpr const char* TierNameKey = "General.Tier";

    CWeaponMissionNeededDialogContent();
    ~CWeaponMissionNeededDialogContent() override;

    /// Without a tutorial manager (a scene without tutorials) the upgrade button always goes to the armory.
    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::ITranslation& translation,
                CSubscriptionTryGunMenuTriggerController& subscriptionTryGun, CTryOfferGunMenuTriggerController& tryOfferGun,
                CLuckyWheelMenuTrigger& luckyWheel, CNewGamePlusProvider& newGamePlus, ITutorialManager* tutorialManager,
                OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, const ServerData::CWeaponsConfig& weaponsConfig,
                CUser& user, IRemoteConfig& remoteConfig);
    void Initialize() override;
    void Show(std::shared_ptr<const IDialogSignal> signal) override;
    void Hide() override;

    /// The cards shown now, tier card first when it shows.
    std::vector<const CWeaponStatRequirementCard*> ShownCards() const;
    const CWeaponStatRequirementCard& TierCard() const { return *_requirementWeaponTierCard; }
    float CardSpacing() const { return _layoutGroup->Spacing(); }

private:
    Platform::CTask<> WirePlayButton();
    void PaintRequirements();
    int DisplayTier() const;
    void GoToArmory();
    void StartMission();

    Platform::CRef<OrvaneEngine::CUiButton> _gotoButton;
    Platform::CRef<CUiBuyButton> _playButton;
    Platform::COptionalRef<OrvaneEngine::CTweener> _upgradeButtonTweener;
    Platform::CRef<Platform::CHorizontalLayoutGroup> _buttonsLayoutGroup;
    /// The column of the cards.
    Platform::CRef<Platform::CLinearLayoutGroup> _layoutGroup;
    Platform::CRef<CWeaponStatRequirementCard> _requirementCard;
    Platform::CRef<Platform::CObject> _requirementContainer;
    Platform::CRef<CWeaponStatRequirementCard> _requirementWeaponTierCard;
    Platform::CRef<OrvaneEngine::CUiComponentText> _messageText;
    std::string _importantMissionTranslationKey;
    std::string _defaultMissionTranslationKey;

    std::optional<CPreMissionChain> _preMissionChain;
    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    Platform::CServiceRef<ITutorialManager> _tutorialManager;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<const ServerData::CWeaponsConfig> _weaponsConfig;
    std::unique_ptr<OrvaneEngine::CSimpleEnginePool> _requirementsPool;
    std::vector<Platform::CRef<CWeaponStatRequirementCard>> _cards;

    AUTHORED_FIELDS_EXTEND(CWeaponMissionNeededDialogContent, CBaseDialogContentCore, _gotoButton, _playButton, _upgradeButtonTweener,
                           _buttonsLayoutGroup, _layoutGroup, _requirementCard, _requirementContainer, _requirementWeaponTierCard,
                           _messageText, _importantMissionTranslationKey, _defaultMissionTranslationKey)
};

} // namespace Morvik
