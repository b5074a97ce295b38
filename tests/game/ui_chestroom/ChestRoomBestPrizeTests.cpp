/*
 * Repaints the shipped best-prize panel with one prize of each kind and checks which image, which
 * tab and what text it shows. The panel picks by the prize's kind: a rifle, another tag or a
 * counted currency. An image shows through its alpha and a tab through its active flag, so the
 * helpers read these two differently. A separate test covers the static mapping from a bonus to
 * the perk that names the rifle's tab.
 */
#include "game/ui/chestroom/ChestRoomBestPrize.h"

#include "platform/scene/Object.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "data/features/perks/PerkId.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/IBonusValue.h"
#include "data/values/TagValueEntity.h"
#include "support/SpriteFiles.h"
#include "support/game/GameUiTest.h"

#include <string>

namespace ChestRoomTests
{
namespace
{

using namespace GameUiTests;
using ServerData::CConsumableValueEntity;
using ServerData::CTagValueEntity;
using ServerData::EBonusValueId;
using ServerData::EPerkId;
using ServerData::EValueEntity;

/// The shipped best-prize panel alone on a canvas, with the avatar's and the gold's pictures in the atlas.
class CChestRoomBestPrizeTest : public CGameUiTest
{
protected:
    CChestRoomBestPrizeTest()
    {
        for (const char* sprite : {"prize_frame", "prize_rays", "prize_tab"})
        {
            TestSupport::AddSpriteFile(Ui.Sprites(), std::string("chestroom/") + sprite,
                                       ContentPath(std::string("layouts/chestroom/sprites/") + sprite + ".svg"));
        }
        // These are the two prize pictures the test can find. A prize whose icon is not in the
        // atlas must leave all three images clear, which the cases with a null ImageShown rely on.
        for (const char* icon : {"avatar_keydrone", "hard_gold"})
        {
            TestSupport::AddSpriteFile(Ui.Sprites(), std::string("icons/") + icon, ContentPath(std::string("icons/") + icon + ".svg"));
        }
        LoadScene("[]", R"(
  - name: Room
    components:
      - {type: CRectTransform}
      - {type: CCanvas}
      - {type: CCanvasScaler}
    children:
      - include: chestroom/best_prize
        name: BestPrize
)");
        Frame();
    }

    CChestRoomBestPrize& Panel() { return Find<CChestRoomBestPrize>(); }
    CObject& Part(const std::string& path) { return *Panel().Object().FindPath(path); }
    // Reads the alpha of the image's own colour, which tells a hidden image from a shown one while
    // its object stays in the scene.
    float Alpha(const std::string& path) { return Part(path).RequireComponent<CUiImage>().Color().a; }
    bool Shown(const std::string& path) { return Part(path).ActiveSelf(); }
};

TEST_F(CChestRoomBestPrizeTest, EachPrizeShowsInTheImageOfItsKindWithTheTabThatNamesIt)
{
    // A null ImageShown means no image at all, and a null TabText means that no text is checked.
    // The gold case ties the two together: a count of 10 shows the Currency image and the text
    // "10".
    const struct
    {
        const char* Name;
        std::shared_ptr<ServerData::IValueEntity> Prize;
        const char* ImageShown;
        bool Bonuses, Avatar, Currency;
        const char* TabText;
    } cases[] = {
        // The cycling rifle carries explosive rounds; its icon is not in this atlas, so no image shows.
        {"rifle with a perk", CTagValueEntity::Weapon(EValueEntity::DetonatorX33), nullptr, true, false, false, "Explosive ammo"},
        {"rifle without a perk", CTagValueEntity::Weapon(EValueEntity::NeoMorvikRed), nullptr, false, false, false, nullptr},
        {"avatar", CTagValueEntity::Avatar(EValueEntity::Avatar_KeyDrone), "Prize/Avatar", false, true, false, nullptr},
        // A tag that is no rifle counts as an avatar, though no avatar has its picture.
        {"other tag", CTagValueEntity::NoAds(), nullptr, false, true, false, nullptr},
        {"gold", CConsumableValueEntity::CreateNew(EValueEntity::HardCurrency, 10), "Prize/Currency", false, false, true, "10"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // The same panel is repainted for each case, so a case also proves that the previous prize
        // is cleared. After the avatar, the other tag must bring the Avatar image back to alpha 0
        // although its tab stays up.
        Panel().Repaint(c.Prize);
        for (const char* image : {"Prize/Weapon", "Prize/Avatar", "Prize/Currency"})
        {
            // Each of the three images is compared on each pass, with 1 for the expected one and 0
            // for the rest, so a second image left visible fails too.
            EXPECT_EQ(Alpha(image), c.ImageShown && std::string(c.ImageShown) == image ? 1.0f : 0.0f) << image;
        }
        EXPECT_EQ(Shown("BonusesTab"), c.Bonuses);
        EXPECT_EQ(Shown("AvatarTab"), c.Avatar);
        EXPECT_EQ(Shown("CurrencyTab"), c.Currency);
        if (c.TabText)
        {
            // Text is given for a bonus or a currency case alone, so whatever is not a bonus here
            // is the currency tab.
            const char* tab = c.Bonuses ? "BonusesTab/Text" : "CurrencyTab/Text";
            EXPECT_EQ(Part(tab).RequireComponent<CUiText>().Text(), c.TabText);
        }
    }
}

// The last two rows give None: WeaponDamage and ShopPerkGold are bonuses, but they name no perk of
// a rifle.
TEST(ChestRoomBestPrizePerks, OnlyARiflesPerkBonusesNameAPerk)
{
    const std::pair<EBonusValueId, EPerkId> cases[] = {
        {EBonusValueId::MagazineSize, EPerkId::MagazineSize},   {EBonusValueId::WeaponForce, EPerkId::ForceAmmo},
        {EBonusValueId::ThermalVision, EPerkId::ThermalVision}, {EBonusValueId::FireAmmo, EPerkId::FireAmmo},
        {EBonusValueId::WeaponDamage, EPerkId::None},           {EBonusValueId::ShopPerkGold, EPerkId::None},
    };
    for (const auto& [bonus, perk] : cases)
    {
        EXPECT_EQ(CChestRoomBestPrize::MapBonusValueToPerkId(bonus), perk) << Platform::EnumName(bonus);
    }
}

} // namespace
} // namespace ChestRoomTests
