/*
 * Presses the currency fields of the player's top bar and checks where each press leads and which
 * click sound a field picks. The fixture loads the bar, activates the main menu mode once and
 * listens on the bus for three signals; each handler adds an entry to Led, so one comparison
 * covers both the destination and the number of signals. The tests then change the current mode or
 * the open menus and ask again without reloading the scene.
 */
#include "platform/scene/Object.h"
#include "engine/widgets/UiButton.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/ui/goto/GoToShopSignal.h"
#include "game/ui/topbar/PlayerTopBarCurrencyGoTo.h"
#include "TopBarTestSupport.h"

namespace TopBarTests
{

using ServerData::EValueEntity;

namespace
{

/// A mission's mode, for the fields pressed outside the main menu.
class CMissionMode final : public IGameModeData
{
public:
    EGameMode Id() const override { return EGameMode::GamePlay; }
    std::vector<ESceneId> AdditionalScenes() const override { return {}; }
    CTask<> StartAsync(IEventBus&, CCancellationToken) override { return CompletedTask(); }
};

class CCurrencyGoToTest : public CTopBarTest
{
protected:
    CCurrencyGoToTest()
    {
        LoadScene({"topbar/player_top_bar", "topbar/reward_particles"});
        // The bar takes presses once a mode shows it.
        Player.Bus.Send(CGameModeActivatedSignal(std::make_shared<CMainMenuGameMode>()));
        Player.Bus.Subscribe<COpenMenuSignal>([this](const COpenMenuSignal& signal)
                                              { Led.push_back("menu " + std::string(EnumName(signal.MenuId))); });
        Player.Bus.Subscribe<CGoToShopSignal>([this](const CGoToShopSignal& signal)
                                              { Led.push_back("store " + std::string(EnumName(signal.Data().StoreCategory))); });
        Player.Bus.Subscribe<CTryOpenGoldenPackMenuSignal>(
            [this](const CTryOpenGoldenPackMenuSignal& signal)
            {
                // The pop-up has to be requested with an empty fallback action.
                EXPECT_FALSE(signal.FallbackAction);
                Led.push_back("gold pack");
            });
    }
    // The field is a path below TopBar, such as Energy/EnergyButton for a button one level further
    // down. The click handler is called directly, without a raycast.
    void Press(const std::string& field)
    {
        SPointerEventData data;
        Object("TopBar/" + field).RequireComponent<CUiButton>().OnPointerClick(data);
    }
    CPlayerTopBarCurrencyGoTo& Field(const std::string& path)
    {
        return Object("TopBar/" + path).RequireComponent<CPlayerTopBarCurrencyGoTo>();
    }

    /// Where each press led: a menu opened by id, a store section, or the gold pack pop-up.
    std::vector<std::string> Led;
};

} // namespace

TEST_F(CCurrencyGoToTest, EachFieldLeadsWhereItsCurrencyIsHadAndGoldLeadsToThePopUpOutsideTheMainMenu)
{
    struct SCase
    {
        const char* Field;
        bool MainMenu;
        std::vector<std::string> Expected;
    };
    const SCase cases[] = {
        {"Energy/EnergyButton", true, {"menu NotEnoughEnergy"}},
        {"Soft", true, {"store SoftCurrency"}},
        {"Hard", true, {"store Gold"}},
        {"Hard", false, {"gold pack"}},
        {"Energy/EnergyButton", false, {"menu NotEnoughEnergy"}},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(std::string(test.Field) + (test.MainMenu ? " on the main menu" : " in a mission"));
        // Only the current mode is swapped; the activation signal from the constructor is not sent
        // again. The first branch names the interface pointer because the two make_shared results
        // have no common type of their own.
        Modes.Current =
            test.MainMenu ? std::shared_ptr<IGameModeData>(std::make_shared<CMainMenuGameMode>()) : std::make_shared<CMissionMode>();
        // Emptied for each case, so that an entry left by the case before cannot spoil the
        // comparison.
        Led = {};
        Press(test.Field);
        EXPECT_EQ(Led, test.Expected);
    }
    // The skip-its field shows a moment when they change and leads nowhere.
    auto& skipIts = Object("TopBar/SkipIts/Field").RequireComponent<CUiButton>();
    EXPECT_FALSE(skipIts.IsInteractable());
    EXPECT_EQ(Field("SkipIts/Field").SoundIndex(), -1);
}

TEST_F(CCurrencyGoToTest, TheClickOfAFieldFollowsWhatIsOnScreen)
{
    EXPECT_EQ(Field("Energy/EnergyButton").Currency(), EValueEntity::Energy);
    // The energy field's sound depends on the open menus: -1 at first, 0 once NotEnoughEnergy is
    // among the active ids. The same field gives both answers, so the index must be worked out
    // when asked and not kept from loading.
    EXPECT_EQ(Field("Energy/EnergyButton").SoundIndex(), -1);
    Menus.ActiveIds = {static_cast<std::int32_t>(EMenuId::NotEnoughEnergy)};
    EXPECT_EQ(Field("Energy/EnergyButton").SoundIndex(), 0);
    // No main menu's store on screen (none was made): the click that leads to the store.
    EXPECT_EQ(Field("Hard").SoundIndex(), 0);
    EXPECT_EQ(Field("Soft").SoundIndex(), 0);
}

} // namespace TopBarTests
