#include "game/ui/chestroom/ChestRoomKeyEntry.h"

#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/graphics/UiImage.h"
#include "support/game/GameUiTest.h"

namespace ChestRoomTests
{
namespace
{

using namespace GameUiTests;

/// The shipped key slot on a canvas, with time stopped as under the result screen: the spend runs on real time.
class CChestRoomKeyEntryTest : public CGameUiTest
{
protected:
    CChestRoomKeyEntryTest()
    {
        LoadScene("[]", R"(
  - name: Slots
    components: [{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}]
    children:
      - include: chestroom/key_entry
)");
        Player.Scheduler.SetTimeScale(0);
    }
    ~CChestRoomKeyEntryTest() override { Player.Scheduler.SetTimeScale(1); }

    CChestRoomKeyEntry& Entry() { return Find<CChestRoomKeyEntry>(); }
    CUiImage& Key() { return Entry().Object().FindPath("Key")->RequireComponent<CUiImage>(); }
    float Alpha() { return Key().Color().a; }
    float Scale() { return Key().Transform().LocalScale().x; }
};

TEST_F(CChestRoomKeyEntryTest, SpendingAnOwnedKeySwellsAndFadesItOnceAndLeavesTheSlotEmptyAtItsOwnScale)
{
    EXPECT_FALSE(Entry().IsOwned().has_value());
    // A slot that was never set and is told it is empty shows nothing and plays nothing.
    Entry().SetOwned(false);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(Entry().IsSpending());

    Entry().SetOwned(true);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(Scale(), 1.0f);

    Entry().SetOwned(false);
    EXPECT_TRUE(Entry().IsSpending());
    Seconds(0.12f);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_GT(Scale(), 1.1f);
    // A repaint with the same state neither restarts nor stops the spend.
    Entry().SetOwned(false);
    EXPECT_TRUE(Entry().IsSpending());
    Seconds(0.2f);
    EXPECT_FALSE(Entry().IsSpending());
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Entry().IsOwned(), false);
}

TEST_F(CChestRoomKeyEntryTest, AnInstantSetOrADisabledSlotCutsASpendShortAtTheRestingScale)
{
    struct SCase
    {
        const char* Name;
        bool Disable;
        bool Owned;
        float Alpha;
    };
    for (const SCase& c :
         {SCase{"owned at once", false, true, 1}, SCase{"empty at once", false, false, 0}, SCase{"disabled", true, false, 0}})
    {
        SCOPED_TRACE(c.Name);
        Entry().Object().SetActive(true);
        Entry().SetOwnedInstant(true);
        Entry().SetOwned(false);
        Seconds(0.1f);
        ASSERT_TRUE(Entry().IsSpending());
        if (c.Disable)
        {
            Entry().Object().SetActive(false);
        }
        else
        {
            Entry().SetOwnedInstant(c.Owned);
        }
        EXPECT_FALSE(Entry().IsSpending());
        EXPECT_EQ(Alpha(), c.Alpha);
        EXPECT_FLOAT_EQ(Scale(), 1.0f);
        Seconds(0.3f);
        EXPECT_EQ(Alpha(), c.Alpha);
    }
}

} // namespace
} // namespace ChestRoomTests
