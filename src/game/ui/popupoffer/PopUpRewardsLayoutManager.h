#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <array>
#include <functional>
#include <vector>

namespace Morvik
{

class IPopUpOfferLayoutItem;

/// How the cards of an offer pop-up stand, by how many rewards it shows and whether one is a weapon.
enum class EPopUpOfferLayoutType : int
{
    None = 0,
    OneReward = 1,
    TwoRewards = 2,
    ThreeRewards = 3,
    FourRewards = 4,
    OnlyWeapon = 5,
    OneRewardAndWeapon = 6,
    TwoRewardsAndWeapon = 7,
};

ENUM_NAMES(EPopUpOfferLayoutType, None, OneReward, TwoRewards, ThreeRewards, FourRewards, OnlyWeapon, OneRewardAndWeapon,
           TwoRewardsAndWeapon)

/// The layout has a slot for a weapon card, its first.
bool HasWeapon(EPopUpOfferLayoutType layout);

/// The slots of one layout, in the order the cards take them.
struct SPopUpOfferLayoutData
{
    EPopUpOfferLayoutType Layout = EPopUpOfferLayoutType::None;
    std::vector<Platform::CRef<Platform::CRectTransform>> Holders;

    AUTHORED_FIELDS(SPopUpOfferLayoutData, Layout, Holders)
};

/// Places an offer pop-up's cards: picks the layout for their number and kind, puts a weapon card in the layout's
/// first slot and the other cards, in order, in the slots after it.
class CPopUpRewardsLayoutManager final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IConstructable
{
public:
    static constexpr int MaxItems = 4;
    /// The currencies that a layout with a weapon has slots for beside the wide weapon card.
    static constexpr int MaxRewardsBesideWeapon = 2;

    void Construct() override;

    /// Lays the cards out; one to four of them, in reward order. Returns the layout used, None when there was none
    /// for their number or the content has no such layout.
    EPopUpOfferLayoutType Repaint(const std::vector<IPopUpOfferLayoutItem*>& items);
    /// The layout that a number and kind of cards take.
    static EPopUpOfferLayoutType ChooseLayout(const std::vector<IPopUpOfferLayoutItem*>& items);
    const std::vector<SPopUpOfferLayoutData>& LayoutsData() const { return _layoutsData; }
    const SPopUpOfferLayoutData* FindLayout(EPopUpOfferLayoutType layout) const;

private:
    bool ProcessLayout(EPopUpOfferLayoutType layout);

    std::vector<SPopUpOfferLayoutData> _layoutsData;
    std::array<std::function<EPopUpOfferLayoutType()>, MaxItems + 1> _processActions;
    std::vector<IPopUpOfferLayoutItem*> _processItems;

    AUTHORED_FIELDS(CPopUpRewardsLayoutManager, _layoutsData)
};

} // namespace Morvik
