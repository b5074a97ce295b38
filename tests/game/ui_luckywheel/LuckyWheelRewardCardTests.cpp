/*
 * Checks the lucky wheel's reward card on two levels: plain tests feed tables of inputs to its
 * static text functions, and fixture tests load the card's layout onto a canvas and drive it
 * through Repaint, the glow and pulse calls and ClaimReward. What a claim pays is seen through the
 * player's message bus, where the fixture's subscriptions append gain signals and bonus signals to
 * two vectors. Repaint has to come before ClaimReward, because the claim takes no prize and pays
 * the one last painted. The vectors grow from claim to claim, so a test that claims again first
 * clears the one it counts.
 */
#include "game/ui/luckywheel/LuckyWheelRewardCard.h"

#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/text/UiText.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "data/features/luckywheels/LuckyWheelsConfig.h"
#include "data/features/perks/PerkId.h"
#include "data/values/BonusValue.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/CountBonusValue.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/PercentBonusValue.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/perks/Perk.h"
#include "game/player/perks/UserPerks.h"
#include "game/ui/widgets/entities/UiEntityVisual.h"
#include "support/ContentFolder.h"
#include "support/SpriteFiles.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"

#include <string>
#include <vector>

namespace LuckyWheelTests
{
namespace
{

using namespace GameUiTests;
using ServerData::CCountBonusValue;
using ServerData::CLuckyWheelPrize;
using ServerData::CPercentBonusValue;
using ServerData::EBonusValueId;
using ServerData::EPerkId;

/// Writes a key with its holes filled in, "Key(a,b)", so a test sees both the key and the arguments it was given.
class CEchoTranslation final : public ITranslation
{
public:
    ELanguageCode SystemLanguage() const override { return ELanguageCode::En; }
    ELanguageCode CurrentLanguage() const override { return ELanguageCode::En; }
    CEvent<ITranslation>& OnLanguageChanged() override { return _changed; }
    // Without arguments the bare key comes back with no brackets, so an expected text such as
    // LuckyWheel.Silencer also shows that this overload was used.
    std::optional<std::string> GetText(std::string_view key) const override { return std::string(key); }
    std::optional<std::string> GetText(std::string_view key, std::span<const std::string> args) const override
    {
        std::string text = std::string(key) + "(";
        for (std::size_t i = 0; i < args.size(); ++i)
        {
            // The brackets around the choice are needed because + binds tighter than ?:, and
            // without them the arguments after the first would be lost. Arguments a and b give
            // "Key(a,b)", and an empty span gives "Key()".
            text += (i ? "," : "") + args[i];
        }
        return text + ")";
    }
    void SetLanguage(ELanguageCode) override {}

private:
    CEvent<ITranslation> _changed{"echo"};
};

// The value is a fraction, so 0.2f is 20% and 1 is 100%. Returning the base pointer lets percent
// and count bonuses share one prize list.
std::shared_ptr<ServerData::IBonusValue> Percent(EBonusValueId id, float percent)
{
    return CPercentBonusValue::CreateNew(id, percent);
}

std::shared_ptr<ServerData::IBonusValue> Count(EBonusValueId id, int count)
{
    return CCountBonusValue::CreateNew(id, count);
}

TEST(LuckyWheelRewardCardTexts, DurationsRoundToWholeSecondsAndNameTheirLargestUnits)
{
    // Inputs are minutes. One non-zero unit gets the long name, as in 1hour or 2hours, while
    // several get short letters. A zero unit between others is dropped: 60.5 minutes is 3630 s, or
    // 1 h 0 m 30 s, and reads "1h 30s". Zero itself still yields "0sec", not an empty text.
    const std::pair<float, const char*> cases[] = {
        {5, "5min"},
        {0.5f, "30sec"},
        {61, "1h 1m"},
        {60, "1hour"},
        {120, "2hours"},
        {60.5f, "1h 30s"},
        {1.5f, "1m 30s"},
        {61.5f, "1h 1m 30s"},
        {0, "0sec"},
        // 0.125 minutes is 7.5 s, and a half goes to the even second.
        {0.125f, "8sec"},
        {0.175f, "10sec"},
    };
    for (const auto& [minutes, text] : cases)
    {
        EXPECT_EQ(CLuckyWheelRewardCard::FormatDuration(minutes), text) << minutes;
    }
}

TEST(LuckyWheelRewardCardTexts, APrizeIsDescribedByItsPerkItsCountOrItsPercentOfAStat)
{
    CEchoTranslation translation;
    struct SCase
    {
        // Rows are filled by position, so these fields must stay in the order of the values in the
        // table. The inner braces build the prize, and a row starting with {{} has an empty one.
        CLuckyWheelPrize Prize;
        int RewardsPercent;
        std::string Text;
    };
    // The remote share scales the cash rows, 1.0 at 75 giving 75%, but leaves weapon stats alone:
    // full damage at a share of 50 still reads +100%. A value of 0.255 is 25.5% and shows as 26%.
    // Two bonuses together get one common text. A gold bonus that carries no count and an empty
    // prize both give an empty text.
    const SCase cases[] = {
        // Only the remote share of the cash bonus is paid, so 20% at a share of 50 reads 10%.
        {{Percent(EBonusValueId::BonusCash, 0.2f)}, 50, "LuckyWheel.CashBonus(10%)"},
        {{Percent(EBonusValueId::BonusCash, 1.0f)}, 75, "LuckyWheel.CashBonus(75%)"},
        {{Percent(EBonusValueId::WeaponDamage, 1.0f)}, 50, "+100% Weapon.Stat.Name.1"},
        {{Percent(EBonusValueId::MagazineSize, 0.255f)}, 50, "+26% Weapon.Stat.Name.4"},
        {{Percent(EBonusValueId::WeaponForce, 1.5f)}, 50, "LuckyWheel.ForceAmmo"},
        {{ServerData::CBonusValue::CreateNew(EBonusValueId::Silencer)}, 50, "LuckyWheel.Silencer"},
        {{Count(EBonusValueId::Gold, 20)}, 50, "+20"},
        {{Percent(EBonusValueId::MagazineSize, 1), Percent(EBonusValueId::WeaponDamage, 1)}, 50, "LuckyWheel.WeaponBoost"},
        {{ServerData::CBonusValue::CreateNew(EBonusValueId::Gold)}, 50, ""},
        {{}, 50, ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CLuckyWheelRewardCard::GetBonusDescription(c.Prize, translation, c.RewardsPercent), c.Text);
    }
}

/// One shipped card on a canvas, with the content's icons and weapon-stat pictures.
class CLuckyWheelRewardCardTest : public CGameUiTest
{
protected:
    CLuckyWheelRewardCardTest()
    {
        // The pictures are registered before the scene that uses them is loaded. The name gets the
        // folder as a prefix, so card_glow is known as luckywheel/card_glow.
        for (const char* sprite : {"card_glow", "card_plate", "damage_plate", "perk_tab", "spark"})
        {
            TestSupport::AddSpriteFile(Ui.Sprites(), std::string("luckywheel/") + sprite,
                                       TestSupport::ContentFolder() + "/layouts/luckywheel/sprites/" + sprite + ".svg");
        }
        LoadScene("[]", R"(
  - name: Wheel
    components: [{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}]
    children:
      - include: luckywheel/lucky_wheel_reward_card
)");
        // Signals are copied, so a test can inspect them after the handler has returned. For
        // bonuses the shared pointer is kept, which lets a test check that the very object from
        // the prize was sent.
        Player.Bus.Subscribe<CEntitiesGainedSignal>([this](const CEntitiesGainedSignal& signal) { Gains.push_back(signal); });
        Player.Bus.Subscribe<CAddBonusValueSignal>([this](const CAddBonusValueSignal& signal) { Bonuses.push_back(signal.BonusValue); });
    }

    CLuckyWheelRewardCard& Card() { return Find<CLuckyWheelRewardCard>(); }
    // Paths are relative to the card's own object and must exist in its layout, since the result
    // is dereferenced at once.
    CObject& Part(const std::string& path) { return *Card().Object().FindPath(path); }
    // A part counts as shown when its parents are active too, so hiding "Weapon" also makes
    // "Weapon/WeaponOne" read as hidden.
    bool Shown(const std::string& path) { return Part(path).ActiveInHierarchy(); }
    std::string Text(const std::string& path) { return Part(path).RequireComponent<CUiComponentText>().Text(); }
    bool HasIcon(const std::string& path) { return Part(path).RequireComponent<CUiComponentImage>().Sprite() != nullptr; }

    /// Perks open after the first campaign mission; the perk runs from before the mission that the wheel precedes.
    void RunPerk(EPerkId perk)
    {
        // The unlock level is set to 1 so that the single campaign win below is enough, and the
        // perk is activated last, once that win is in place.
        Player.Remote.Overrides[ERemoteConfigKey::PerksUnlockLevel] = "1";
        CompleteTutorialMission();
        MorvikTest::WinCampaignMissions(Player.Get<CUserPlayModes>().GetCampaign(), 1);
        User->Perks().ActivatePerk(perk);
    }

    std::vector<CEntitiesGainedSignal> Gains;
    std::vector<std::shared_ptr<ServerData::IBonusValue>> Bonuses;
};

TEST_F(CLuckyWheelRewardCardTest, EveryShippedWheelEntryFitsTheCardWithItsIconsAndText)
{
    const ServerData::CLuckyWheelsConfig config;
    int entries = 0;
    // The same card is repainted for both sets of wheels, so each entry after the first also
    // checks that what the previous prize showed has been hidden again.
    for (const auto* wheels : {&config.VariantFreeBonusChanceMap(), &config.VariantBoostedBonusChanceMap()})
    {
        for (const auto& [variant, wheel] : *wheels)
        {
            for (std::size_t i = 0; i < wheel.BonusChanceMap().size(); ++i)
            {
                const auto& prize = wheel.BonusChanceMap()[i].Prize;
                SCOPED_TRACE(std::string(EnumName(variant)) + " entry " + std::to_string(i));
                ++entries;
                // These two stop the test instead of just noting a failure, because front() needs
                // at least one bonus and the layout names below are indexed by the prize's size.
                ASSERT_GE(prize.size(), 1u);
                ASSERT_LE(prize.size(), static_cast<std::size_t>(CLuckyWheelRewardCard::MaxBonuses));
                Card().Repaint(prize, static_cast<int>(i));
                Frame();
                ExpectTextsFit(Card().Object());
                EXPECT_EQ(Card().Index(), static_cast<int>(i));
                EXPECT_TRUE(Card().HasBonuses(prize));
                // The first bonus decides which half of the card is used. A currency prize ends
                // its checks here and skips the weapon ones.
                if (CLuckyWheelRewardCard::IsCurrencyBonus(prize.front()->Id()))
                {
                    EXPECT_TRUE(Shown("Currency"));
                    EXPECT_FALSE(Shown("Weapon"));
                    EXPECT_EQ(Part("Currency/Icon").RequireComponent<CUiEntityVisual>().TargetEntity(),
                              CLuckyWheelRewardCard::ConvertBonusToEntity(prize.front()->Id()));
                    EXPECT_FALSE(Text("Currency/Amount").empty());
                    continue;
                }
                const char* layouts[] = {"WeaponOne", "WeaponTwo", "WeaponThree"};
                EXPECT_FALSE(Shown("Currency"));
                EXPECT_FALSE(Text("Weapon/Name").empty());
                // The name is the only word on a rifle bonus's card: it must stay readable, not shrink to make room.
                EXPECT_GE(Part("Weapon/Name").RequireComponent<CUiText>().UsedSize(), MinimumTextSize) << Text("Weapon/Name");
                for (std::size_t n = 0; n < std::size(layouts); ++n)
                {
                    // Exactly one layout may be visible, the one matching the number of bonuses:
                    // for a prize of two, n is 1 and WeaponTwo is expected.
                    EXPECT_EQ(Shown(std::string("Weapon/") + layouts[n]), n + 1 == prize.size()) << layouts[n];
                }
                for (std::size_t b = 0; b < prize.size(); ++b)
                {
                    // A prize of three looks under Weapon/WeaponThree for Bonus0 to Bonus2.
                    const std::string bonus = std::string("Weapon/") + layouts[prize.size() - 1] + "/Bonus" + std::to_string(b);
                    EXPECT_TRUE(HasIcon(bonus + "/Icon")) << bonus;
                    EXPECT_EQ(Shown(bonus + "/DamagePlate"), prize[b]->Id() == EBonusValueId::WeaponDamage) << bonus;
                    // No perk has been started in this test, so there is nothing to extend and the
                    // tab stays hidden.
                    EXPECT_FALSE(Shown(bonus + "/Tab")) << bonus;
                }
            }
        }
    }
    // Guards against loops that pass because they had nothing to visit. The number has to be
    // changed along with the shipped wheels.
    EXPECT_EQ(entries, 24);
}

TEST_F(CLuckyWheelRewardCardTest, ALoneCountBonusIsGrantedAsItsCurrencyFromTheCardAndWithTheWheelsSource)
{
    for (const bool premium : {true, false})
    {
        // Drops the signal of the premium pass, so the count of one below belongs to the current
        // claim.
        Gains.clear();
        Card().Repaint({Count(EBonusValueId::Gold, 10)}, 3);
        Card().ClaimReward(premium);
        ASSERT_EQ(Gains.size(), 1u);
        EXPECT_TRUE(Bonuses.empty());
        EXPECT_EQ(Gains[0].Source,
                  premium ? EEntityModificationSource::PremiumLuckyWheelBonus : EEntityModificationSource::FreeLuckyWheelBonus);
        ASSERT_EQ(Gains[0].Entities.size(), 1u);
        // Entities are held by a base pointer. The cast gives null for another kind of entity, and
        // the assertion after it stops the test before the pointer is used.
        const auto* gold = dynamic_cast<const ServerData::CConsumableValueEntity*>(Gains[0].Entities[0].get());
        ASSERT_NE(gold, nullptr);
        EXPECT_EQ(gold->Id(), ServerData::EValueEntity::HardCurrency);
        EXPECT_EQ(gold->Count(), 10);
        ASSERT_EQ(Gains[0].EntityParticles.size(), 1u);
        // Addresses are compared, so the particles must start from this very card part and not
        // from one that looks the same.
        EXPECT_EQ(Gains[0].EntityParticles[0].Source.Get(), &Part("Currency"));
    }
    // The won card swells and settles back to its size.
    Seconds(0.08f);
    // Time runs from the second claim of the loop. At 0.08 s the scale is still above 1, and one
    // more second is enough for it to return.
    EXPECT_GT(Part("Currency").Transform().LocalScale().x, 1.0f);
    Seconds(1);
    EXPECT_FLOAT_EQ(Part("Currency").Transform().LocalScale().x, 1.0f);
}

TEST_F(CLuckyWheelRewardCardTest, ASetOfBonusesIsAddedForTheMissionButARunningPerkIsExtendedOrBoostedInstead)
{
    // The order matters to the checks below: the magazine bonus is painted as Bonus0 and the
    // explosive one as Bonus2.
    const CLuckyWheelPrize prize = {Percent(EBonusValueId::MagazineSize, 1), Percent(EBonusValueId::WeaponDamage, 1),
                                    Percent(EBonusValueId::ExplosiveAmmo, 1)};
    Card().Repaint(prize, 4);
    Card().ClaimReward(true);
    ASSERT_EQ(Bonuses.size(), 3u);
    for (std::size_t i = 0; i < prize.size(); ++i)
    {
        EXPECT_EQ(Bonuses[i], prize[i]);
    }
    EXPECT_TRUE(Gains.empty());

    // With the explosive rounds and the magazine perk already running, only the damage bonus is added; the tab on the
    // explosive bonus says how long its perk grows.
    RunPerk(EPerkId::ExplosiveAmmo);
    // The campaign is already far enough after RunPerk, so the second perk is activated directly
    // without winning more missions.
    User->Perks().ActivatePerk(EPerkId::MagazineSize);
    const double before = User->Perks().GetPerkById(EPerkId::ExplosiveAmmo)->ActiveUntilTime();
    Bonuses.clear();
    // The prize is painted again because the perks started after the first Repaint, and the tab
    // depends on them.
    Card().Repaint(prize, 4);
    EXPECT_TRUE(Shown("Weapon/WeaponThree/Bonus2/Tab"));
    EXPECT_EQ(Text("Weapon/WeaponThree/Bonus2/Tab/Text"), "+ 5min");
    // The magazine perk is running too, but it is boosted and not prolonged, so there is no added
    // time to show.
    EXPECT_FALSE(Shown("Weapon/WeaponThree/Bonus0/Tab"));
    Card().ClaimReward(true);
    ASSERT_EQ(Bonuses.size(), 1u);
    EXPECT_EQ(Bonuses[0]->Id(), EBonusValueId::WeaponDamage);
    // The end time is in milliseconds: 5 * 60 * 1000 = 300000, the same five minutes that the tab
    // promised.
    EXPECT_DOUBLE_EQ(User->Perks().GetPerkById(EPerkId::ExplosiveAmmo)->ActiveUntilTime(), before + 5 * 60 * 1000.0);
    EXPECT_TRUE(User->Perks().GetPerkById(EPerkId::MagazineSize)->HasLuckyWheelBonus());
}

TEST_F(CLuckyWheelRewardCardTest, APrizeWithMoreBonusesThanTheCardHoldsIsLoggedAndStillBooked)
{
    // Four bonuses are one more than the largest layout, WeaponThree, can hold.
    const CLuckyWheelPrize prize = {Percent(EBonusValueId::MagazineSize, 1), Percent(EBonusValueId::WeaponDamage, 1),
                                    Percent(EBonusValueId::ReloadSpeed, 1), Percent(EBonusValueId::ExplosiveAmmo, 1)};
    Card().Repaint(prize, 0);
    EXPECT_EQ(Errors.Count("no layout for 4 bonuses"), 1);
    Errors.Clear();
    EXPECT_TRUE(Shown("Weapon"));
    Card().ClaimReward(false);
    // All four arrive although none had a matching layout, so the payout follows the prize and not
    // the widgets that were filled.
    EXPECT_EQ(Bonuses.size(), 4u);
}

TEST_F(CLuckyWheelRewardCardTest, TheGlowFollowsThePointerAndThePulseStopsAtTheClaimOrTheNextRepaint)
{
    Card().Repaint({Count(EBonusValueId::Energy, 2)}, 5);
    EXPECT_FALSE(Shown("Glow"));
    Card().SetActiveGlow(true);
    EXPECT_TRUE(Shown("Glow"));
    auto& pulse = Card().Object().RequireComponent<CTweener>();
    Card().PulseCard(true);
    Frame();
    EXPECT_TRUE(pulse.IsRunning());
    // Prize and index are the same as before, which shows that a repaint resets the card even when
    // its content does not change.
    Card().Repaint({Count(EBonusValueId::Energy, 2)}, 5);
    EXPECT_FALSE(pulse.IsRunning());
    EXPECT_FALSE(Shown("Glow"));
    // The repaint stopped the pulse, so it is started again to give the claim something to stop.
    Card().PulseCard(true);
    Frame();
    Card().ClaimReward(false);
    EXPECT_FALSE(pulse.IsRunning());
}

} // namespace
} // namespace LuckyWheelTests
