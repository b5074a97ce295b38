/*
 * Builds the widget kit's sample board from its layout file, fills it with rewards, tags and
 * prices, and saves a picture of it. The fixture loads texts, sprites and resource configs, then
 * binds the services the widgets ask for into one container, partly real and partly fakes. The
 * test sets up the parts by their path on the board, runs a few frames, and checks that texts fit
 * and are translated. Teardown destroys the scene objects first and then expects that no error was
 * logged.
 */
#include "platform/app/Application.h"
#include "platform/content/Yaml.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/text/UiText.h"
#include "engine/audio/IAudioManager.h"
#include "engine/events/RootEventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/instantiation/BuiltInResources.h"
#include "engine/time/UnixTime.h"
#include "engine/translation/LanguageFiles.h"
#include "engine/translation/Translation.h"
#include "data/values/AdvertisementValueEntity.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/FreeValueEntity.h"
#include "data/values/TimedValueEntity.h"
#include "game/clock/ServerTime.h"
#include "game/composition/GameResourceConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ServerConfig.h"
#include "game/messages/modes/SceneConfig.h"
#include "game/player/User.h"
#include "game/player/UserProvider.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/purchases/SkipItsManager.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/widgets/WidgetsInstaller.h"
#include "game/ui/widgets/entities/UiValueEntityVisual.h"
#include "game/ui/widgets/entities/ValueEntityIcons.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"
#include "game/ui/widgets/rewards/RewardCards.h"
#include "support/FakeCts.h"
#include "support/FrameSteps.h"
#include "support/HeadlessWindow.h"
#include "support/Locale.h"
#include "support/LogCapture.h"
#include "support/Shots.h"
#include "support/game/FakeGameModes.h"
#include "support/game/PlayerWorld.h"
#include "support/game/ScreenTestParts.h"
#include "WidgetsTestSupport.h"

#include <cstdio>
#include <filesystem>

namespace WidgetsTests
{
namespace
{

using ServerData::CConsumableValueEntity;

/// The kit's sample board drawn in an offscreen window with the game's texts, sprites and fonts.
class CKitShotsTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    // Both lambdas capture this before the members they use are built: the base class comes before
    // App. That holds as long as they are first called later, when frames are stepped or a
    // template is loaded.
    CKitShotsTest()
        : CFrameSteps([this](float seconds) { App.Step(seconds); }),
          _loader([this](std::string_view name) -> const CJson& { return Include(name); })
    {
        // The flag is static and so outlives a single fixture; it is cleared before the texts are
        // loaded and before the translation instance is bound further down.
        CTranslation::SetDestroyed(false);
        // Fixes the language of the texts whatever the machine is set to. The destructor takes the
        // override back, so that later tests are not affected.
        TestSupport::OverrideLocale("en_GB.UTF-8");
        CLanguageFiles::AddFolder(Resources, std::filesystem::path(ContentFolder()) / "texts");
        const std::string content = ContentFolder();
        auto& atlas = App.Ui().Sprites();
        AddKitSprites(atlas);
        atlas.AddFile("loading/title_art", content + "/layouts/loading/sprites/title_art.svg");
        FillPlayerAvatarResourceConfigs(Resources2);
        LoadContentResourceConfigs(Resources2, content);
        // Made in the body and not in the member list, but its place among the members still
        // counts: it is destroyed before the bus, the reachability checker and the server config
        // it was built from.
        Connection = std::make_unique<CConnectionStatus>(Bus, Reachability, ServerConfig);
        auto& events = App.Scenes().Persistent().CreateObject("EventSystem").AddComponent<CEventSystem>();
        // The board's own small world: no player model is drawn here.
        Container.Bind<IEventBus>().FromInstance(Bus);
        Container.Bind<CUser>().FromInstance(User);
        Container.Bind<CResourceConfigs>().FromInstance(Resources2);
        Container.Bind<ServerData::CBaseInAppPrices>().FromInstance(InAppPrices);
        Container.Bind<IRemoteConfig>().FromInstance(Remote);
        Container.Bind<IServerTime, CServerTime>().To<CServerTime>().AsSingle();
        Container.Bind<CUserProvider>().AsSingle();
        Container.Bind<CConnectionStatusProvider, IConnectionStatusProvider>().To<CConnectionStatusProvider>().AsSingle();
        // Rewards are shown at the worth of a new player's chapter.
        Player.Start();
        // Player is a world of its own, with its own user, and this handler is borrowed from it.
        // The CUser bound above is a separate, bare object, so changes to one do not reach the
        // other.
        Container.Bind<CSoftCurrencyInflationHandler>().FromInstance(Player.Get<CSoftCurrencyInflationHandler>());
        // No live event runs on the board.
        Container.Bind<CUserLiveEvents>().FromInstance(LiveEvents);
        // The instance is dereferenced here, so it has to exist by this point.
        Container.Bind<ITranslation>().FromInstance(*CTranslation::Instance());
        Container.Bind<IAudioManager>().FromInstance(Audio);
        Container.Bind<ICtsProvider>().FromInstance(Cts);
        Container.Bind<IGameModeManager>().FromInstance(Modes);
        Container.Bind<Tessaro::IPurchasing>().FromInstance(Store);
        Container.Bind<CConnectionStatus>().FromInstance(*Connection);
        Container.Bind<CEventSystem>().FromInstance(events);
        Container.Bind<CSkipItsManager>().AsSingle();
        // Comes after the bindings, so that whatever the installer asks of the container is
        // already there.
        InstallWidgets(Container, App.Scenes().Persistent());
    }
    // Members are destroyed in reverse order, so Container and the services would go before App
    // and its scenes. The objects are therefore destroyed here, while what they were injected with
    // is still alive, and the flush carries out the destruction that was put off. The log is
    // checked last so that errors from the teardown count too.
    ~CKitShotsTest() override
    {
        App.Scenes().Persistent().DestroyAll();
        App.Scenes().Persistent().FlushDestroyed();
        TestSupport::OverrideLocale(std::nullopt);
        EXPECT_EQ(Errors.Lines(), std::vector<std::string>{});
    }

    // Each layout is read from disk on its first request and kept. The returned reference stays
    // good while further includes are added, because map nodes do not move; building the board
    // relies on this, as it holds its own layout while the loader fetches others.
    const CJson& Include(std::string_view name)
    {
        auto found = _includes.find(name);
        if (found == _includes.end())
        {
            found = _includes.emplace(std::string(name), LoadYamlFile(ContentFolder() + "/layouts/" + std::string(name) + ".yaml")).first;
        }
        return found->second;
    }
    void Shot(const std::string& name) { TestSupport::SaveShot(App.Renderer(), name); }

    // The order of the members is the order of construction: Host and Player take parts of App, so
    // App has to stand before them, and it is destroyed after them.
    CApplication App{TestSupport::HeadlessWindow()};
    CBuiltInResources Resources;
    CEngineHost Host{App.Loop(), Resources};
    MorvikTest::CPlayerWorld Player{MorvikTest::CPlayerWorld::StartUnixMs, {}, &App.Scheduler()};
    CRootEventBus Bus;
    CUser User;
    CUserLiveEvents LiveEvents;
    CResourceConfigs Resources2;
    ServerData::CInAppPrices InAppPrices;
    CServerConfig ServerConfig;
    MorvikTest::CFakeRemoteConfig Remote;
    TestSupport::CFakeAudio Audio;
    TestSupport::CFakeCts Cts;
    CFakeGameModes Modes{std::make_shared<CMainMenuGameMode>()};
    CTestStore Store;
    CHttpClient Http;
    CInternetReachabilityChecker Reachability{Http, SInternetProbeSettings{}};
    std::unique_ptr<CConnectionStatus> Connection;
    CContainer Container;
    TestSupport::CLogCapture Errors;

private:
    // The transparent comparison lets a string_view be looked up without making a string first.
    std::map<std::string, CJson, std::less<>> _includes;
    CTemplateLoader _loader;

protected:
    // Every call builds another board in the persistent scene, so a test should call it once and
    // keep the reference.
    CObject& Board() { return BuildInjected(_loader, Include("common/kit_showcase"), App.Scenes().Persistent(), Container); }
};

// The path has to exist on the board, and the object there has to carry a T.
template <class T>
T& Part(CObject& board, const char* path)
{
    return board.FindPath(path)->RequireComponent<T>();
}

TEST_F(CKitShotsTest, TheKitDrawsWholeOnItsBoard)
{
    CObject& board = Board();
    Part<CEntityCurrencyReward>(board, "Board/Cash").Setup(CConsumableValueEntity::SoftCurrency(1250), true, true, true);
    Part<CEntityCurrencyReward>(board, "Board/Gold").Setup(CConsumableValueEntity::HardCurrency(25), true, true, true);
    Part<CEntityCurrencyReward>(board, "Board/Energy").Setup(CConsumableValueEntity::Energy(5), true, true, true);
    Part<CEntityCurrencyReward>(board, "Board/SkipIts").Setup(CConsumableValueEntity::SkipIts(3), true, true, true);
    Part<CEntityCurrencyReward>(board, "Board/Stars").Setup(CConsumableValueEntity::Stars(12), true, true, true);
    Part<CAvatarRewardCard>(board, "Board/Avatar").Setup(ServerData::EValueEntity::Avatar_KeyDrone);
    Part<CUiValueEntityVisual>(board, "Board/CashTag").Set(CConsumableValueEntity::SoftCurrency(1'234'567));
    Part<CUiValueEntityVisual>(board, "Board/GoldTag").Set(CConsumableValueEntity::HardCurrency(150'500));
    Part<CUiValueEntityVisual>(board, "Board/FreeTag").Set(ServerData::CFreeValueEntity::CreateNew());
    Part<CUiBuyButton>(board, "Board/BuyCash").SetPrice(CConsumableValueEntity::SoftCurrency(2500));
    Part<CUiBuyButton>(board, "Board/BuyGold").SetPrice(CConsumableValueEntity::HardCurrency(40));
    Part<CUiBuyButton>(board, "Board/BuyFree").SetPrice(ServerData::CFreeValueEntity::CreateNew());
    Part<CUiBuyButton>(board, "Board/BuyAd").SetPrice(ServerData::CAdvertisementValueEntity::CreateNew({}, 1));
    // 3 725 000 ms is 1 h 2 min 5 s from the device clock's present time, which puts this button
    // in its waiting state.
    Part<CUiBuyButton>(board, "Board/BuyLater")
        .SetPrice(std::make_shared<ServerData::CTimedValueEntity>(OrvaneEngine::CUnixTime::TimestampInMs() + 3'725'000));
    // The texts are read after these frames, so that work done per frame, such as layout, can
    // settle before clipping is judged.
    Frames(3);
    for (auto* text : board.GetComponentsInChildren<CUiText>(false))
    {
        // These are soft checks, so one clipped text does not stop the others from being reported,
        // and the picture is still saved. "Kit." and "Generic." begin text keys; finding one in a
        // shown text means that it was left untranslated.
        EXPECT_FALSE(text->IsClipped()) << text->Object().Name() << ": " << text->Text();
        EXPECT_EQ(text->Text().find("Kit."), std::string::npos) << text->Text();
        EXPECT_EQ(text->Text().find("Generic."), std::string::npos) << text->Text();
    }
    Shot("kit_showcase");
}

} // namespace
} // namespace WidgetsTests
