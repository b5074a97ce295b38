#include "game/player/contracts/Contract.h"

#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/Slider.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/graphics/UiParticleEmitter.h"
#include "platform/ui/text/UiText.h"
#include "engine/input/EventSystem.h"
#include "engine/menus/MenuSignals.h"
#include "engine/widgets/UiButton.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/shell/startup/ILoadingScreen.h"
#include "game/shell/startup/IPresentationGate.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/shell/startup/StartupAction.h"
#include "game/ui/contracts/ContractNotifyCard.h"
#include "game/ui/contracts/ContractsNotifier.h"
#include "game/ui/goto/GoToSignals.h"
#include "support/game/FakeMenus.h"
#include "ToastScreens.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ContractToastTests
{

using namespace GameUiTests;
using ServerData::CConsumableValueEntity;
using ServerData::EContractId;
using ServerData::EContractType;
using ServerData::EValueEntity;

namespace
{

SColor Hex(const char* text)
{
    return *ParseHexColor(text);
}

/// The contract toast over an empty main menu, with the notifier that plays it and the start-up queue it waits in.
// Its subscriptions end with it, before the scene it loaded is torn down and sends its last signals.
class CContractToastTest : public CGameUiTest, public Platform::CLifetimeOwner
{
protected:
    static void SetUpTestSuite() { WithStartupQueue = true; }
    static void TearDownTestSuite() { WithStartupQueue = false; }

    /// `under` lays what the game mode shows under the toast, as the screen's children before it.
    explicit CContractToastTest(const std::string& under = "")
    {
        AddToastSprites(Ui.Sprites());
        Modes.Current = std::make_shared<CMainMenuGameMode>();
        LoadScene("[]", R"(
  - name: ToastCanvas
    components:
      - {type: CRectTransform}
      - {type: CCanvas}
      - {type: CCanvasScaler}
      - {type: CGraphicRaycaster}
    children:)" + under + R"(
      - include: contracts/toasts/contract_notify_card
        name: ContractToast
  - name: ContractsNotifier
    components:
      - type: CContractsNotifier
        fields:
          notifyCard: "ToastCanvas/ContractToast/ContractToastCard#CContractNotifyCard"
          particle: "ToastCanvas/ContractToast/ContractToastCard/Burst#CUiParticleEmitter"
          particleSparks: "ToastCanvas/ContractToast/ContractToastCard/Sparks#CUiParticleEmitter"
          particleHighlightRoot: "ToastCanvas/ContractToast/ContractToastCard/Highlight"
)");
        Player.Bus.Subscribe<CGotoOpenContractsMenuSignal>(*this, [this](const CGotoOpenContractsMenuSignal& signal)
                                                           { Gotos.push_back(signal.Data()); });
        Player.Bus.Subscribe<CContractNotificationFinishedSignal>(*this,
                                                                  [this](const CContractNotificationFinishedSignal&) { ++Finished; });
    }

    CContractNotifyCard& Card() const { return Find<CContractNotifyCard>(); }
    CObject& Part(const std::string& path) const { return *Card().Object().FindPath(path); }
    SColor Colour(const std::string& path) const { return Part(path).RequireComponent<CUiImage>().Color(); }
    std::string Sprite(const std::string& path) const
    {
        const auto& sprite = Part(path).RequireComponent<CUiImage>().Sprite();
        return sprite ? sprite->Name() : "";
    }
    std::string Text(const std::string& path) const { return Part(path).RequireComponent<CUiText>().Text(); }
    float Bar() const { return Part("Bar").RequireComponent<CSlider>().Value(); }
    float ClaimScale() const { return Part("Claim/ContractToastClaim").Transform().LocalScale().x; }
    float CardY() const { return Card().RectTransform().AnchoredPosition().y; }

    static std::shared_ptr<CContract> Contract(EContractType type, EContractId id, int progress, EValueEntity reward, int amount,
                                               bool isMain = false)
    {
        auto contract = std::make_shared<CContract>(id, type, isMain, 0, 10, CConsumableValueEntity::CreateNew(reward, amount));
        contract->SetProgress(progress);
        return contract;
    }
    /// Moves the contract on as the player model does and runs the toast the notifier queued for it.
    void Progress(const std::shared_ptr<CContract>& contract, int progress)
    {
        const int previous = contract->Progress();
        contract->SetProgress(progress);
        Player.Bus.Send(CContractProgressChangedSignal(contract, previous));
        StartupQueue.RunAll();
    }

    std::vector<CGotoContractsMenuData> Gotos;
    int Finished = 0;
};

} // namespace

TEST_F(CContractToastTest, TheCardWearsTheColoursAndFrameOfItsKindWithTheRewardAndTheProgressBeforeTheChange)
{
    const SColor dailyCard = Hex("#2A4A70");
    const SColor weeklyCard = Hex("#443068");
    const struct
    {
        const char* Name;
        std::shared_ptr<CContract> Contract;
        int Previous;
        SColor CardColour, RewardColour;
        const char* Frame;
        bool Claim;
        const char* Count;
        const char* Reward;
    } cases[] = {
        {"daily under way", Contract(EContractType::Daily, EContractId::CompleteXCampaignMissions, 4, EValueEntity::SoftCurrency, 500), 2,
         dailyCard, Hex("#3D9BFF"), "contracts/toasts/frame_daily", false, "2/10", "500"},
        {"weekly finished", Contract(EContractType::Weekly, EContractId::GetXHeadshots, 10, EValueEntity::HardCurrency, 25), 7, weeklyCard,
         Hex("#A86CFF"), "contracts/toasts/frame_weekly", true, "7/10", "25"},
        // An event's main contract keeps the look the card had; a progress below zero counts from nothing.
        {"event main", Contract(EContractType::LiveEvent, EContractId::CompleteAllEventContracts, 3, EValueEntity::HardCurrency, 40, true),
         -5, weeklyCard, Hex("#A86CFF"), "contracts/toasts/frame_weekly", false, "0/10", "40"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Card().Repaint(CContractNotifyData(c.Contract, c.Previous));
        EXPECT_EQ(Colour("Background"), c.CardColour);
        EXPECT_EQ(Colour("RewardFrame"), c.RewardColour);
        EXPECT_EQ(Sprite("Frame"), c.Frame);
        EXPECT_EQ(Part("Claim").ActiveSelf(), c.Claim);
        EXPECT_EQ(Text("Bar/Count"), c.Count);
        EXPECT_FLOAT_EQ(Bar(), std::max(c.Previous, 0) / 10.0f);
        EXPECT_EQ(Text("RewardFrame/Reward/CountPlate/Count"), c.Reward);
        EXPECT_TRUE(Card().CanvasGroup().Interactable());
    }
}

TEST_F(CContractToastTest, AFinishedContractSlidesInCountsUpPopsItsClaimButtonWithWideSparksAndItsTapOpensItsTab)
{
    const auto weekly = Contract(EContractType::Weekly, EContractId::GetXHeadshots, 6, EValueEntity::HardCurrency, 25);
    Progress(weekly, 10);
    Frames(3);
    ASSERT_TRUE(Find<CContractsNotifier>().IsShowingCard());
    // The sparks spread over the card with its button, and the glow behind it is as wide.
    EXPECT_EQ(Part("Sparks").RequireComponent<CRectTransform>().SizeDelta(), vec2(920, 180));
    EXPECT_EQ(Part("Highlight").Transform().LocalScale(), CContractsNotifier::ClaimableHighlightScale);
    EXPECT_TRUE(Part("Burst").RequireComponent<CUiParticleEmitter>().IsRunning());
    EXPECT_GT(CardY(), 50);
    EXPECT_EQ(ClaimScale(), 0);
    Seconds(1.3f);
    EXPECT_EQ(CardY(), 0);
    EXPECT_EQ(Card().CanvasGroup().Alpha(), 1);
    EXPECT_FLOAT_EQ(Bar(), 1);
    EXPECT_EQ(Text("Bar/Count"), "10/10");
    EXPECT_FLOAT_EQ(ClaimScale(), 1);
    Shot("contract_toast_weekly_claim");
    Tap(WindowCentre(Part("Claim/ContractToastClaim")));
    ASSERT_EQ(Gotos.size(), 1u);
    EXPECT_EQ(Gotos[0].ContractType, EContractType::Weekly);
    EXPECT_EQ(Gotos[0].Source, EGotoDataSource::ContractsNotification);
    EXPECT_FALSE(Card().IsVisible());
}

TEST_F(CContractToastTest, ATapOnAnEventsMainContractOpensTheBlacklistMenuOnlyForTheBlacklistEventAndTheEventTabForAnyOther)
{
    std::vector<EMenuId> opened;
    Player.Bus.Subscribe<COpenMenuSignal>(*this, [&opened](const COpenMenuSignal& signal) { opened.push_back(signal.MenuId); });
    const struct
    {
        ServerData::ELiveEvent Event;
        bool OpensBlacklistMenu;
    } cases[] = {{ServerData::ELiveEvent::ChristmasEvent, false}, {ServerData::ELiveEvent::BlacklistEvent, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(EnumName(c.Event));
        RunLiveEvent(Player, *User, c.Event);
        ASSERT_EQ(User->LiveEvents().ActiveEvent()->EventId(), c.Event);
        opened.clear();
        Gotos.clear();
        // Finished, the same contract toasts again whatever was shown for its key before.
        const auto main =
            Contract(EContractType::LiveEvent, EContractId::CompleteAllEventContracts, 4, EValueEntity::HardCurrency, 40, true);
        Progress(main, 10);
        Seconds(1.3f);
        Tap(WindowCentre(Card().Object()));
        if (c.OpensBlacklistMenu)
        {
            EXPECT_EQ(opened, std::vector<EMenuId>{EMenuId::BlacklistEventMenu});
            EXPECT_TRUE(Gotos.empty());
            // This scene has no blacklist menu to open, and the menus say so.
            EXPECT_EQ(Errors.Count("No menu reference with id 48"), 1);
            Errors.Clear();
        }
        else
        {
            EXPECT_TRUE(opened.empty());
            ASSERT_EQ(Gotos.size(), 1u);
            EXPECT_EQ(Gotos[0].ContractType, EContractType::LiveEvent);
        }
    }
}

TEST_F(CContractToastTest, AMarkToastStaysNarrowWithoutAClaimButtonThenLeavesAndEndsItsTurn)
{
    const auto daily = Contract(EContractType::Daily, EContractId::CompleteXCampaignMissions, 1, EValueEntity::SoftCurrency, 500);
    Progress(daily, 4);
    Frames(3);
    EXPECT_EQ(Part("Sparks").RequireComponent<CRectTransform>().SizeDelta(), vec2(710, 180));
    EXPECT_EQ(Part("Highlight").Transform().LocalScale(), CContractsNotifier::HighlightScale);
    Seconds(1.3f);
    EXPECT_FLOAT_EQ(Bar(), 0.4f);
    EXPECT_EQ(Text("Bar/Count"), "4/10");
    EXPECT_EQ(ClaimScale(), 0);
    Shot("contract_toast_daily_mark");
    // Held for its time, then faded away.
    Seconds(2.5f);
    EXPECT_FALSE(Card().IsVisible());
    EXPECT_FALSE(Find<CContractsNotifier>().IsShowingCard());
    EXPECT_EQ(Finished, 1);
    EXPECT_TRUE(Gotos.empty());
}

TEST_F(CContractToastTest, ANewerToastCutsTheOneOnScreenShortAndTheCardStaysItsOwn)
{
    const auto daily = Contract(EContractType::Daily, EContractId::CompleteXCampaignMissions, 1, EValueEntity::SoftCurrency, 500);
    const auto weekly = Contract(EContractType::Weekly, EContractId::GetXHeadshots, 9, EValueEntity::HardCurrency, 25);
    const int previousDaily = daily->Progress();
    const int previousWeekly = weekly->Progress();
    daily->SetProgress(4);
    weekly->SetProgress(10);
    // Both pass the gates before the start-up queue runs them, one after the other in the same frame.
    Player.Bus.Send(CContractProgressChangedSignal(daily, previousDaily));
    Player.Bus.Send(CContractProgressChangedSignal(weekly, previousWeekly));
    ASSERT_EQ(StartupQueue.ActionsToExecute(), 2);
    StartupQueue.RunAll();
    Frames(3);
    // The first ended as the second began; the second goes on to the end of its own time.
    EXPECT_EQ(Finished, 1);
    EXPECT_TRUE(Find<CContractsNotifier>().IsShowingCard());
    Seconds(1.3f);
    EXPECT_TRUE(Card().IsVisible());
    EXPECT_EQ(Text("Bar/Count"), "10/10");
    Seconds(2.5f);
    EXPECT_EQ(Finished, 2);
    EXPECT_FALSE(Find<CContractsNotifier>().IsShowingCard());
}

TEST_F(CContractToastTest, AToastCutShortWhileItStillSlidesInStaysAwayAndTheNextStartsFromTheTop)
{
    const auto daily = Contract(EContractType::Daily, EContractId::CompleteXCampaignMissions, 1, EValueEntity::SoftCurrency, 500);
    Progress(daily, 4);
    Frames(3);
    ASSERT_GT(Card().CanvasGroup().Alpha(), 0);
    // A menu opens while the card is still fading in: what was left of the fade must not bring it back.
    Player.Bus.Send(OrvaneEngine::CMenuOpenStartSignal(static_cast<std::int32_t>(EMenuId::SettingsMenu)));
    EXPECT_EQ(Finished, 1);
    for (int step = 0; step < 6; ++step)
    {
        Seconds(0.1f);
        EXPECT_EQ(Card().CanvasGroup().Alpha(), 0) << "after " << (step + 1) * 0.1f << " s";
        EXPECT_FALSE(Card().CanvasGroup().Interactable());
    }
    EXPECT_EQ(CardY(), 100);
    // The next toast slides in from the top again and shows its own count.
    const auto weekly = Contract(EContractType::Weekly, EContractId::GetXHeadshots, 9, EValueEntity::HardCurrency, 25);
    Progress(weekly, 10);
    Frames(3);
    EXPECT_GT(CardY(), 50);
    Seconds(1.3f);
    EXPECT_EQ(Card().CanvasGroup().Alpha(), 1);
    EXPECT_EQ(Text("Bar/Count"), "10/10");
}

TEST_F(CContractToastTest, ANewerToastCuttingACountShortShowsOnlyItsOwnCount)
{
    const auto daily = Contract(EContractType::Daily, EContractId::CompleteXCampaignMissions, 1, EValueEntity::SoftCurrency, 500);
    Progress(daily, 4);
    // Half a second in, the daily count runs from 1 to 4 when the weekly contract's toast takes the card over.
    Seconds(0.5f);
    const auto weekly = Contract(EContractType::Weekly, EContractId::GetXHeadshots, 9, EValueEntity::HardCurrency, 25);
    Progress(weekly, 10);
    for (int frame = 0; frame < 20; ++frame)
    {
        Frame();
        EXPECT_EQ(Text("Bar/Count"), "9/10") << "frame " << frame;
    }
    Seconds(1);
    EXPECT_EQ(Text("Bar/Count"), "10/10");
}

TEST_F(CContractToastTest, AToastWhoseTurnComesWhileSideContractToastsShowWaitsForThemToEnd)
{
    const auto daily = Contract(EContractType::Daily, EContractId::CompleteXCampaignMissions, 1, EValueEntity::SoftCurrency, 500);
    const int previous = daily->Progress();
    daily->SetProgress(4);
    Player.Bus.Send(CContractProgressChangedSignal(daily, previous));
    ASSERT_EQ(StartupQueue.ActionsToExecute(), 1);
    // The side-contract toasts begin before the start-up queue gives this one its turn.
    Player.Bus.Send(CBlacklistContractNotificationStartedSignal());
    StartupQueue.RunAll();
    Frames(3);
    EXPECT_FALSE(Find<CContractsNotifier>().IsShowingCard());
    EXPECT_EQ(StartupQueue.ActionsToExecute(), 0);
    Player.Bus.Send(CBlacklistContractNotificationFinishedSignal());
    StartupQueue.RunAll();
    Seconds(1.3f);
    EXPECT_TRUE(Find<CContractsNotifier>().IsShowingCard());
    EXPECT_EQ(Text("Bar/Count"), "4/10");
    Seconds(2.5f);
    EXPECT_EQ(Finished, 1);
}

namespace
{

class CQuietGate final : public IPresentationGate
{
public:
    bool IsPriorityPopupPending() const override { return false; }
    bool CanPresentPriority() const override { return true; }
    bool CanPresentSecondary() const override { return true; }
};

class CNoLoadingScreen final : public ILoadingScreen
{
public:
    bool IsActive() const override { return false; }
    void ShowInstant(ELoadingScreenMode) override {}
    CTask<> ShowAsync(ELoadingScreenMode, CCancellationToken) override { return CompletedTask(); }
    CTask<> HideAsync(CCancellationToken) override { return CompletedTask(); }
    void ShowFault(std::string, std::function<void()>) override {}
};

/// The toasts taking their turns in the game's own start-up queue, which runs what the notifier queues frame by frame.
class CQueuedContractToastTest : public CContractToastTest
{
protected:
    CQueuedContractToastTest()
    {
        Queue = &Scene->CreateObject("StartupQueue").AddComponent<CLazyStartupQueue>();
        Queue->Inject(Gate, Loading, Menus, Player.Bus);
        Queue->Initialize();
    }

    /// Runs frames, passing each turn the notifier asks for on to the game's queue as it comes.
    void Turns(float seconds)
    {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame)
        {
            for (auto& action : StartupQueue.Actions)
            {
                Queue->AddAction(std::move(action));
            }
            StartupQueue.Actions.clear();
            Frames(1);
        }
    }
    /// A pop-up that waits in the queue behind the toasts, as the main menu's offers do.
    void QueuePopUp()
    {
        Queue->AddAction(std::make_unique<CCommonStartupAction>([this] { PopUpOpened = true; }, CContractsNotifier::PopUpPriority + 10));
    }

    CQuietGate Gate;
    CNoLoadingScreen Loading;
    MorvikTest::CFakeMenus Menus;
    CLazyStartupQueue* Queue = nullptr;
    bool PopUpOpened = false;
};

} // namespace

TEST_F(CQueuedContractToastTest, ToastsWaitingTogetherShowOneAfterAnotherEachForItsWholeTimeAndAPopUpComesAfterThem)
{
    const auto daily = Contract(EContractType::Daily, EContractId::CompleteXCampaignMissions, 1, EValueEntity::SoftCurrency, 500);
    const auto weekly = Contract(EContractType::Weekly, EContractId::GetXHeadshots, 9, EValueEntity::HardCurrency, 25);
    const int previousDaily = daily->Progress();
    const int previousWeekly = weekly->Progress();
    daily->SetProgress(4);
    weekly->SetProgress(10);
    // Two contracts moved on while the main menu was busy, and a pop-up waits with them.
    Player.Bus.Send(CContractProgressChangedSignal(daily, previousDaily));
    Player.Bus.Send(CContractProgressChangedSignal(weekly, previousWeekly));
    QueuePopUp();
    Turns(1.5f);
    EXPECT_TRUE(Card().IsVisible());
    EXPECT_EQ(Text("Bar/Count"), "4/10");
    EXPECT_EQ(Finished, 0);
    Turns(1.5f);
    // The first has had its time and gone; the second now slides in with its claim button.
    EXPECT_EQ(Finished, 1);
    Turns(1.3f);
    EXPECT_TRUE(Find<CContractsNotifier>().IsShowingCard());
    EXPECT_EQ(Text("Bar/Count"), "10/10");
    EXPECT_TRUE(Part("Claim").ActiveSelf());
    EXPECT_FALSE(PopUpOpened);
    Turns(2);
    EXPECT_EQ(Finished, 2);
    EXPECT_FALSE(Card().IsVisible());
    EXPECT_TRUE(PopUpOpened);
    EXPECT_EQ(Queue->ActionsToExecute(), 0);
}

TEST_F(CQueuedContractToastTest, AToastCutShortByAMenuGivesTheQueueBackAtOnce)
{
    const auto daily = Contract(EContractType::Daily, EContractId::CompleteXCampaignMissions, 1, EValueEntity::SoftCurrency, 500);
    Progress(daily, 4);
    Turns(0.5f);
    ASSERT_TRUE(Find<CContractsNotifier>().IsShowingCard());
    QueuePopUp();
    Player.Bus.Send(OrvaneEngine::CMenuOpenStartSignal(static_cast<std::int32_t>(EMenuId::ContractsMenu)));
    Turns(0.1f);
    EXPECT_FALSE(Card().IsVisible());
    EXPECT_EQ(Finished, 1);
    EXPECT_TRUE(PopUpOpened);
}

/// The toast over a page that lifts its canvas above the rest of the screen, as the map does while no menu is up, and
/// holds a lock that lets only itself be touched, as the main menu's HUD does.
class CContractToastOverPageTest : public CContractToastTest
{
protected:
    CContractToastOverPageTest()
        : CContractToastTest(R"(
      - name: Page
        components:
          - {type: CRectTransform, fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
          - {type: CCanvas, fields: {overrideSorting: true, sortOrder: 1}}
          - {type: CGraphicRaycaster}
          - {type: CUiImage, fields: {color: "#222C38"}}
          - {type: CUiButton})")
    {
        for (auto* root : Scene->Roots())
        {
            if (auto* page = root->FindPath("ToastCanvas/Page"))
            {
                page->RequireComponent<CUiButton>().SetAction([this] { ++PageTaps; });
                HudLock = std::make_unique<CInputLock>("MainMenuHud", EInputLockLayer::Menu, *page, false);
                Resolve<OrvaneEngine::CEventSystem>().AddInputLocker(*HudLock);
            }
        }
    }

    std::unique_ptr<CInputLock> HudLock;
    int PageTaps = 0;
};

TEST_F(CContractToastOverPageTest, TheToastStandsOverTheLiftedMapAndTakesTheTouchBesideTheHudsLock)
{
    const auto daily = Contract(EContractType::Daily, EContractId::CompleteXCampaignMissions, 1, EValueEntity::SoftCurrency, 500);
    Progress(daily, 4);
    Seconds(1.3f);
    ASSERT_TRUE(Card().IsVisible());
    Shot("contract_toast_over_page");
    Tap(WindowCentre(Card().Object()));
    EXPECT_EQ(PageTaps, 0);
    ASSERT_EQ(Gotos.size(), 1u);
    EXPECT_EQ(Gotos[0].ContractType, EContractType::Daily);
    // Put away, the card lets go of its way through the lock: the page takes the next touch there.
    Tap(WindowCentre(Card().Object()));
    EXPECT_EQ(PageTaps, 1);
}

class CLargeContractToastTest : public CLargeWindow<CContractToastTest>
{
protected:
    static void SetUpTestSuite()
    {
        CLargeWindow::SetUpTestSuite();
        WithStartupQueue = true;
    }
    static void TearDownTestSuite()
    {
        CLargeWindow::TearDownTestSuite();
        WithStartupQueue = false;
    }
};

TEST_F(CLargeContractToastTest, TheFinishedCardFitsItsTextsInTheLargerWindow)
{
    const auto daily = Contract(EContractType::Daily, EContractId::UpgradeAnyWeaponXTimes, 9, EValueEntity::SoftCurrency, 1200);
    Progress(daily, 10);
    Seconds(1.5f);
    ExpectTextsFit(Card().Object());
    Shot("contract_toast_daily_claim_large");
}

} // namespace ContractToastTests
