/*
 * Follows rewards from their data to the cards that show them: currency, the prize rifle of an
 * event, a claimable reward and avatars. Cards are built from the real layouts or from a short
 * layout text, set up with a reward, and then read back through their texts, sprites and
 * transforms. Animations return tasks, which the tests move on by stepping time and then check for
 * completion. Claims are followed through to the player's balance and the signals on the bus.
 */
#include "engine/events/EventBus.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/HeadshotManiaWeaponRewardDisplay.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/rewards/IUserReward.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/widgets/entities/UiEntityVisual.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"
#include "game/ui/widgets/rewards/RewardCards.h"
#include "WidgetsTestSupport.h"

namespace WidgetsTests
{
namespace
{

using ServerData::CConsumableValueEntity;
using ServerData::EValueEntity;

// The entity is fixed at construction, while Claimed is open for a test to flip. The card does not
// set it, so claiming twice has to be staged by hand.
class CTestReward final : public IUserReward
{
public:
    explicit CTestReward(std::shared_ptr<ServerData::IValueEntity> entity) : _entity(std::move(entity)) {}
    std::shared_ptr<ServerData::IValueEntity> Entity() const override { return _entity; }
    bool IsClaimed() const override { return Claimed; }

    bool Claimed = false;

private:
    std::shared_ptr<ServerData::IValueEntity> _entity;
};

class CRewardCardTest : public CWidgetTest
{
};

TEST_F(CRewardCardTest, ACurrencyCardShowsItsAmountInItsColoursAndCountsUp)
{
    auto& card = MakeLayout("common/currency_card").RequireComponent<CEntityCurrencyReward>();
    card.Setup(CConsumableValueEntity::HardCurrency(1500), true, true, true);
    EXPECT_EQ(card.CountText().Text(), "1 500");
    EXPECT_TRUE(card.IsActive());
    // Compares the pointers, so the card has to show the atlas's own sprite and not merely one
    // that looks the same.
    EXPECT_EQ(card.IconVisual().Icon().Sprite().get(), Ui.Sprites().Find("icons/hard_gold").get());
    // The expected colour is taken from the loaded config, so a change of design does not break
    // the test. The entry has to be there, as it is dereferenced below.
    const auto* gold = Player.Resources.RewardsVisual.Find(EValueEntity::HardCurrency);
    ASSERT_NE(gold, nullptr);
    auto& cardImage = card.Object().FindChild("Card")->RequireComponent<CUiComponentImage>();
    EXPECT_EQ(cardImage.Component().Color(), gold->CardBgColor);

    // The count takes 1 s after a wait of 0.5 s. The text drops to 0 at once and stays there
    // during the wait.
    auto countUp = card.PlayCountUpAsync(1.0f, Cts.Token(), 0.5f);
    EXPECT_EQ(card.CountText().Text(), "0");
    Seconds(1.0f); // halfway
    const std::string halfway = card.CountText().Text();
    // Just the two ends are ruled out, so the test does not depend on the curve of the count.
    EXPECT_NE(halfway, "0");
    EXPECT_NE(halfway, "1 500");
    // 1.6 s in all, just past the 1.5 s that the wait and the count need together. The end has to
    // be the exact amount, with no rounding left over.
    Seconds(0.6f);
    EXPECT_TRUE(countUp.IsDone());
    EXPECT_EQ(card.CountText().Text(), "1 500");

    card.SetVisible(false);
    EXPECT_FALSE(card.Object().ActiveSelf());
}

TEST_F(CRewardCardTest, TheHeadshotEventShowsItsPrizeRifleOnlyWhileThePlayerLacksItAtTheCurrentTier)
{
    const std::string yaml = "name: Prize\ncomponents:\n  - {type: CRectTransform}\n"
                             "  - {type: CHeadshotManiaWeaponRewardDisplay, fields: {weaponImage: \"Image#CUiComponentImage\", "
                             "weaponNameText: \"Name#CUiComponentText\"}}\n"
                             "children:\n"
                             "  - {name: Image, components: [{type: CRectTransform}, {type: CUiImage}, {type: CUiComponentImage}]}\n"
                             "  - {name: Name, components: [{type: CRectTransform}, {type: CUiText}, {type: CUiComponentText}]}\n";
    // A rifle of the player's current tier, which buying it makes owned at that tier.
    const ServerData::CWeaponConfig* found = nullptr;
    for (const auto& weapon : Player.Tables.Weapons.Weapons())
    {
        if (!found && weapon.Tier() == User->Weapons().GetCurrentDisplayTier() && !User->Weapons().IsOwnedAtCurrentTier(weapon.Id()))
        {
            found = &weapon;
        }
    }
    ASSERT_NE(found, nullptr);
    const auto& rifle = *found;
    // The rifle gets a look made for this test, with an icon the atlas already has, so the sprite
    // comparison below has something definite to find.
    CWeaponResourceConfig look;
    look.Id = rifle.Id();
    look.DisplayName = "Weapon.Name.Prize";
    look.Icon = "icons/hard_gold";
    Player.Resources.Weapons.Insert(rifle.Id(), look);
    auto& event = Player.Get<CUserFakeEvents>().HeadshotMania();
    // Builds a new display on every call, so each one reads the prize pool and the player's
    // weapons as they are at that moment.
    const auto show = [&]
    {
        auto& prize = Make(yaml);
        return std::pair(prize.FindChild("Image")->RequireComponent<CUiComponentImage>().Sprite(),
                         prize.FindChild("Name")->RequireComponent<CUiComponentText>().Text());
    };

    event.SetPrizePoolRewards({CConsumableValueEntity::SoftCurrency(500)});
    const auto [noSprite, noName] = show();
    const auto rifleIcon = Ui.Sprites().Find("icons/hard_gold");
    EXPECT_NE(noSprite, rifleIcon) << "a pool without a rifle leaves the screen's own";
    EXPECT_EQ(noName, "");

    // The rifle stands second in the pool, so the display has to search past the currency to find
    // it.
    event.SetPrizePoolRewards({CConsumableValueEntity::SoftCurrency(500), ServerData::CTagValueEntity::Weapon(rifle.ValueEntity())});
    const auto [sprite, name] = show();
    EXPECT_EQ(sprite, rifleIcon);
    // The name is a text key without a translation here, so the key itself appears.
    EXPECT_EQ(name, "Weapon.Name.Prize");

    // The pool stays as it was; owning the rifle is the one thing that changes.
    User->Weapons().AddNewBoughtWeapon(rifle.Id(), false, false);
    const auto [ownedSprite, ownedName] = show();
    EXPECT_NE(ownedSprite, rifleIcon) << "an owned rifle is no prize to show";
    EXPECT_EQ(ownedName, "");
}

TEST_F(CRewardCardTest, AClaimedRewardOnlyFails)
{
    auto& card =
        Make(
            "name: Card\ncomponents:\n  - {type: CRectTransform}\n"
            "  - {type: CRewardCard, fields: {iconVisual: \"Icon#CUiEntityVisual\", amountText: \"Amount#CUiComponentText\"}}\n"
            "children:\n"
            "  - {name: Icon, components: [{type: CRectTransform}, {type: CUiImage}, {type: CUiComponentImage}, {type: CUiEntityVisual}]}\n"
            "  - {name: Amount, components: [{type: CRectTransform}, {type: CUiText}, {type: CUiComponentText}]}\n")
            .RequireComponent<CRewardCard>();
    // Set up before the claim so that it catches the signal.
    auto gains = Recorder<CEntitiesGainedSignal>();
    auto reward = std::make_shared<CTestReward>(CConsumableValueEntity::SoftCurrency(250));
    int failures = 0;
    card.SetFailureAction([&failures] { ++failures; });
    card.SetReward(reward);
    EXPECT_EQ(card.Object().FindChild("Amount")->RequireComponent<CUiComponentText>().Text(), "250");
    // One claim has to do both: announce the gain and raise the balance. The exact 250 also relies
    // on the player starting with no soft currency.
    card.TryClaim();
    ASSERT_EQ(gains->size(), 1u);
    EXPECT_EQ(gains->front().Source, ServerData::EEntityModificationSource::HeadshotEventPersonalReward);
    EXPECT_EQ(Player.Count(EValueEntity::SoftCurrency), 250);
    // The card shares this reward object, so it sees the change without being set up again. The
    // next claim then calls the failure action once and grants nothing.
    reward->Claimed = true;
    card.TryClaim();
    EXPECT_EQ(gains->size(), 1u);
    EXPECT_EQ(failures, 1);
}

TEST_F(CRewardCardTest, AnAvatarCardComesBackWhereItFirstStoodAndItsFlightEndsQuietlyWhenCancelled)
{
    auto& card = MakeLayout("common/avatar_card").RequireComponent<CAvatarRewardCard>();
    // Moved away from the authored place before the first Setup, to show that the card remembers
    // where it stood then and not a fixed point.
    CRectTransform::Of(card.Object()).SetAnchoredPosition(vec2(30, 40));
    card.Setup(EValueEntity::Avatar_KeyDrone);
    ASSERT_NE(card.AvatarConfig(), nullptr);
    auto slide = card.PlayFadeSlideOutAsync(Cts.Token());
    Seconds(0.5f);
    EXPECT_TRUE(slide.IsDone());
    EXPECT_EQ(card.CanvasGroup().Alpha(), 0);
    // The slide moves the card 100 units down, from y 40 to y -60, and leaves it there, faded out.
    EXPECT_EQ(CRectTransform::Of(card.Object()).AnchoredPosition(), vec2(30, -60));
    // Setting the card up again has to undo the slide; otherwise a reused card would stay
    // invisible and drift 100 units lower each time.
    card.Setup(EValueEntity::Avatar_BlackList);
    EXPECT_EQ(CRectTransform::Of(card.Object()).AnchoredPosition(), vec2(30, 40));
    EXPECT_TRUE(card.IsVisible());

    auto& flyer = Make("name: Flyer\ncomponents:\n  - {type: CRectTransform}\n  - {type: CCanvasGroup}\n"
                       "  - {type: CAvatarParticleElement, fields: {avatarImage: \"Image#CUiComponentImage\"}}\n"
                       "children:\n  - {name: Image, components: [{type: CRectTransform}, {type: CUiImage}, {type: CUiComponentImage}]}\n")
                      .RequireComponent<CAvatarParticleElement>();
    Frames(1);
    auto& source = CRectTransform::Of(Scene.CreateObject("Source"));
    auto& target = CRectTransform::Of(Scene.CreateObject("Target"));
    target.SetAnchoredPosition(vec2(300, 500));
    // The token is the one the slide used, but that task is already done, so the cancel below
    // reaches the flight alone.
    auto flight = flyer.Run(source, target, EValueEntity::Avatar_KeyDrone, Cts.Token());
    Seconds(0.6f);
    EXPECT_EQ(flyer.CanvasGroup().Alpha(), 1);
    Cts.Cancel();
    // The flight notices the cancel when it next runs, so it needs a frame before it is done.
    Frames(1);
    EXPECT_TRUE(flight.IsDone());
    // Cancelling is a normal end: the task finishes without a fault, and the flyer is left
    // transparent and scaled to nothing, so no half-flown avatar stays on screen.
    EXPECT_FALSE(flight.IsFaulted());
    EXPECT_EQ(flyer.CanvasGroup().Alpha(), 0);
    EXPECT_EQ(flyer.Object().Transform().LocalScale(), vec3(0));
}

} // namespace
} // namespace WidgetsTests
