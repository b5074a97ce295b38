/*
 * Drives the payment sheet by tapping its buttons and reading back the choices it reports. Open
 * loads a scene holding the sheet and must come first; Present then shows a product and records
 * every answer in Choices. Once answered, the sheet can be presented again, which the later tests
 * use to try several cases in one scene. A product name sent over the bus before Present can
 * replace the store's title for that one showing.
 */
#include "platform/scene/Object.h"
#include "engine/input/EventSystem.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/ui/paymentsheet/UiPaymentSheet.h"
#include "support/game/GameUiTest.h"

namespace PaymentSheetTests
{

using namespace GameUiTests;
using Tessaro::EPaymentSheetChoice;

class CPaymentSheetTest : public CGameUiTest
{
protected:
    void Open()
    {
        LoadScene("[]", R"(
  - include: paymentsheet/payment_sheet
)");
        Frame();
        Sheet = &Find<CUiPaymentSheet>();
        Sheet->Initialize();
        Frame();
    }
    void Present()
    {
        // Answers are appended and not overwritten, so a sheet that answered twice would show up
        // as a second entry.
        Sheet->Present({"telvar.specialpack2", "Pack 2", "$1.99"}, [this](EPaymentSheetChoice choice) { Choices.push_back(choice); });
        Frame();
    }
    CObject& Part(const char* path) const { return *Sheet->Object().FindPath(path); }
    std::string TextOf(const char* path) const { return Part(path).RequireComponent<OrvaneEngine::CUiComponentText>().Text(); }

    // Points into the loaded scene and is null until Open has run; Present, Part and TextOf all
    // dereference it.
    CUiPaymentSheet* Sheet = nullptr;
    std::vector<EPaymentSheetChoice> Choices;
};

TEST_F(CPaymentSheetTest, ShowsTheProductAndItsPriceOverEverythingAndAnswersOnce)
{
    Open();
    EXPECT_FALSE(Sheet->IsShown());
    Present();
    ASSERT_TRUE(Sheet->IsShown());
    EXPECT_EQ(TextOf("Screen/Sheet/Product"), "Pack 2");
    EXPECT_EQ(TextOf("Screen/Sheet/Price"), "$1.99");
    auto& events = Resolve<OrvaneEngine::CEventSystem>();
    EXPECT_EQ(events.HighestLayer(), static_cast<std::int32_t>(EInputLockLayer::PaymentSheet));
    EXPECT_TRUE(events.IsBackButtonBlocked());
    ExpectTextsFit(Part("Screen"));
    Shot("payment_sheet");

    // A double tap on Pay pays once.
    const vec2 pay = WindowCentre(Part("Screen/Sheet/StorePay"));
    // The point was measured while the sheet was up and is reused for the second tap, which comes
    // after the first has already been answered.
    Tap(pay);
    Frame();
    Tap(pay);
    Frame();
    EXPECT_EQ(Choices, std::vector<EPaymentSheetChoice>{EPaymentSheetChoice::Pay});
    EXPECT_FALSE(Sheet->IsShown());
    // The lock has to go with the sheet, or the screen beneath would stay closed to taps.
    EXPECT_FALSE(events.IsInputLocked());
}

TEST_F(CPaymentSheetTest, NamesTheProductAsThePressedCardDidAndOtherwiseAsTheStoreDoes)
{
    Open();
    // The card's name for the product about to be bought.
    Player.Bus.Send(CPurchaseShownNameSignal("telvar.specialpack2", "1 200 Gold"));
    Present();
    EXPECT_EQ(TextOf("Screen/Sheet/Product"), "1 200 Gold");
    ExpectTextsFit(Part("Screen"));
    Tap(WindowCentre(Part("Screen/Sheet/StoreCancel")));
    Frame();
    // The name went with that sheet; a purchase no card named, or one of another product, keeps the store's title.
    Present();
    EXPECT_EQ(TextOf("Screen/Sheet/Product"), "Pack 2");
    Tap(WindowCentre(Part("Screen/Sheet/StoreCancel")));
    Frame();
    // The name is for specialpack9 while Present shows specialpack2, so the ids differ and the
    // title stays "Pack 2".
    Player.Bus.Send(CPurchaseShownNameSignal("telvar.specialpack9", "Bank bundle"));
    Present();
    EXPECT_EQ(TextOf("Screen/Sheet/Product"), "Pack 2");
}

TEST_F(CPaymentSheetTest, EachOtherButtonGivesItsChoiceAndBackCancels)
{
    Open();
    for (const auto& [button, choice] :
         std::vector<std::pair<const char*, EPaymentSheetChoice>>{{"Screen/Sheet/StoreCancel", EPaymentSheetChoice::Cancel},
                                                                  {"Screen/Sheet/StoreDecline", EPaymentSheetChoice::Decline},
                                                                  {"Screen/Sheet/StoreDefer", EPaymentSheetChoice::Defer}})
    {
        // Emptied each round, so every button is held to exactly one answer of its own.
        Choices.clear();
        Present();
        Tap(WindowCentre(Part(button)));
        Frame();
        EXPECT_EQ(Choices, std::vector<EPaymentSheetChoice>{choice}) << button;
    }
    Choices.clear();
    Present();
    Player.Bus.Send(CBlockedEscapePressedSignal());
    // The second signal finds the sheet already answered and must add nothing. No frame runs
    // before the check, so the sheet has to answer while the signal is being sent.
    Player.Bus.Send(CBlockedEscapePressedSignal());
    EXPECT_EQ(Choices, std::vector<EPaymentSheetChoice>{EPaymentSheetChoice::Cancel});
    EXPECT_FALSE(Sheet->IsShown());
}

} // namespace PaymentSheetTests
