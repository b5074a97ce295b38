#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/popupoffer/BasePopUpOfferContent.h"
#include "game/ui/popupoffer/OfferPopUpVisualSettings.h"
#include "game/ui/popupoffer/PopUpOfferRewardCard.h"
#include "game/ui/popupoffer/PopUpOfferWeaponCard.h"
#include "game/ui/popupoffer/PopUpRewardsLayoutManager.h"

#include <memory>
#include <vector>

namespace Morvik
{

class CDynamicOffer;
class IOffer;

/// The content of an offer pop-up for any offer but the no-ads pack: up to four reward cards, one of which may be
/// the weapon's, laid out by their number and kind.
class CPopUpEntitiesOfferContent final : public CBasePopUpOfferContent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr const char* SecondWeaponError = "The pop-up layouts manager can show only one weapon!";

    void Initialize() override;
    void Setup(std::shared_ptr<IOffer> offer);
    std::vector<CRewardWithVisualSource> GetParticlesSource() const override { return _rewardsWithVisual; }

    const std::shared_ptr<IOffer>& Offer() const { return _offer; }
    /// The cards in use, in reward order.
    std::vector<IPopUpOfferLayoutItem*> ActiveRewards() const;
    EPopUpOfferLayoutType Layout() const { return _layout; }
    CPopUpOfferWeaponCard& WeaponCard() const { return *_weaponCard; }
    const std::vector<Platform::CRef<CPopUpOfferRewardCard>>& RewardCards() const { return _rewardCards; }

private:
    /// A card in use: the component, so that a card gone with its object is seen, and its layout side.
    struct SActiveItem
    {
        Platform::CRef<Platform::CComponent> Card;
        IPopUpOfferLayoutItem* Item = nullptr;
    };

    void HideCards();
    void RepaintRewards();
    void LeaveOutRewardsBesideWeapon();

    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _titleText;
    Platform::CRef<CPopUpOfferWeaponCard> _weaponCard;
    std::vector<Platform::CRef<CPopUpOfferRewardCard>> _rewardCards;
    Platform::CRef<COfferPopUpVisualSettings> _visualSettings;
    Platform::CRef<CPopUpRewardsLayoutManager> _layoutsManager;

    std::vector<CRewardWithVisualSource> _rewardsWithVisual;
    std::vector<SActiveItem> _activeRewards;
    std::shared_ptr<IOffer> _offer;
    EPopUpOfferLayoutType _layout = EPopUpOfferLayoutType::None;

    AUTHORED_FIELDS(CPopUpEntitiesOfferContent, _titleText, _weaponCard, _rewardCards, _visualSettings, _layoutsManager)
};

} // namespace Morvik
