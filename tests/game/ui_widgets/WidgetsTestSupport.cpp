/*
 * Sets up a started player, a scene and a container for widget tests, with fakes bound behind the
 * audio, cancellation, game mode and purchasing interfaces. A widget tree enters through Make or
 * MakeLayout, which parse YAML and pass it to BuildInjected; that instantiates the tree, injects
 * it from the container and runs the lifecycle calls in a fixed order. Included layouts are read
 * from the content folder on first use and cached in the fixture. Amounts the player holds are
 * changed by signals on the player's bus, not by writing to the model.
 */
#include "WidgetsTestSupport.h"

#include "platform/content/Yaml.h"
#include "platform/core/Log.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/time/UnixTime.h"
#include "engine/translation/LanguageFiles.h"
#include "engine/translation/Translation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/clock/ServerTime.h"
#include "game/composition/GameResourceConfigs.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/purchases/SkipItsManager.h"
#include "game/ui/widgets/WidgetsInstaller.h"
#include "game/ui/widgets/entities/ValueEntityIcons.h"
#include "support/ContentFolder.h"
#include "support/Locale.h"
#include "support/SpriteFiles.h"
#include "support/game/ScreenTestParts.h"

#include <filesystem>

namespace WidgetsTests
{

using TestSupport::ContentFolder;

void AddKitSprites(CSpriteAtlas& atlas)
{
    const std::string content = ContentFolder();
    for (const char* sprite : {"panel", "panel_raised", "button_amber", "button_slate", "button_red", "button_blue", "button_green"})
    {
        // One name gives both the atlas key and the file: "panel" is registered as "ui/panel" and
        // read from ui/panel.svg in the content folder. Renaming a picture therefore means
        // changing this list too.
        TestSupport::AddSpriteFile(atlas, std::string("ui/") + sprite, content + "/ui/" + sprite + ".svg", vec4(32));
    }
    TestSupport::AddSpriteFile(atlas, "map/exclaim", content + "/layouts/map/sprites/exclaim.svg");
    GameTestSupport::AddIconSprites(atlas, content);
}

namespace
{

} // namespace

CWidgetTest::CWidgetTest()
    : CFrameSteps(Loop), _loader([this](std::string_view name) -> const CJson& { return Include(name); })
{
    // This flag is static, so a value left by earlier code in the same process would otherwise
    // carry over into the test.
    CTranslation::SetDestroyed(false);
    TestSupport::OverrideLocale("en_GB.UTF-8");
    AddKitSprites(Ui.Sprites());
    // The resource configs are filled before Start, so the player starts with its content already
    // in place.
    FillPlayerAvatarResourceConfigs(Player.Resources);
    LoadContentResourceConfigs(Player.Resources, ContentFolder());
    User = &Player.Start();
    Connection = std::make_unique<CConnectionStatus>(Player.Bus, Reachability, Player.ServerConfig);
    Events = &Scene.CreateObject("EventSystem").AddComponent<CEventSystem>();
    // The instances bound here are members of the fixture, declared before the container, so they
    // outlive it.
    Container.Bind<IAudioManager>().FromInstance(Audio);
    Container.Bind<ICtsProvider>().FromInstance(Cts);
    Container.Bind<IGameModeManager>().FromInstance(Modes);
    Container.Bind<Tessaro::IPurchasing>().FromInstance(Store);
    Container.Bind<CConnectionStatus>().FromInstance(*Connection);
    Container.Bind<CEventSystem>().FromInstance(*Events);
    Container.Bind<CSkipItsManager>().AsSingle();
    InstallWidgets(Container, Scene);
    // A task raises exactly one of the two counters, so a test can check that a show was matched
    // by a hide.
    Player.Bus.AddTaskHandler<CSetProcessingVisibleTask>([this](const CSetProcessingVisibleTask& task)
                                                         { ++(task.Visible ? ProcessingShown : ProcessingHidden); });
}

CWidgetTest::~CWidgetTest()
{
    TestSupport::OverrideLocale(std::nullopt);
}

const CJson& CWidgetTest::Include(std::string_view name)
{
    auto found = _includes.find(name);
    if (found == _includes.end())
    {
        // The file is loaded before the entry is made, so a load that throws leaves nothing
        // cached. Map nodes stay put, so references returned earlier remain valid when further
        // includes are added.
        found = _includes.emplace(std::string(name), LoadYamlFile(ContentFolder() + "/layouts/" + std::string(name) + ".yaml")).first;
    }
    return found->second;
}

CObject& BuildInjected(const CTemplateLoader& loader, const CJson& authored, CScene& scene, CContainer& container, CObject* parent)
{
    CObject& object = loader.Instantiate(authored, scene, parent);
    std::vector<CComponent*> components;
    // An explicit stack walks the tree depth first and takes the last child first: a root with
    // children A and B gives root, B, then A.
    std::vector<CObject*> pending{&object};
    while (!pending.empty())
    {
        CObject* visited = pending.back();
        pending.pop_back();
        for (std::size_t i = 0; i < visited->ComponentCount(); ++i)
        {
            components.push_back(&visited->ComponentAt(i));
        }
        for (auto* child : visited->Children())
        {
            pending.push_back(child);
        }
    }
    // The whole list is injected before the first Construct, so a component that reaches for
    // another while constructing finds it injected. Components added to the tree during the later
    // passes are not in the list and get no calls from here.
    for (auto* component : components)
    {
        container.Inject(*component);
    }
    // As the framework does: the wrappers first, then every other part, then initialisation.
    for (auto* component : components)
    {
        if (dynamic_cast<CUiComponentText*>(component) || dynamic_cast<CUiComponentImage*>(component))
        {
            dynamic_cast<OrvaneFramework::IConstructable*>(component)->Construct();
        }
    }
    for (auto* component : components)
    {
        auto* constructable = dynamic_cast<OrvaneFramework::IConstructable*>(component);
        // The wrappers are left out here because the pass above has already constructed them.
        if (constructable && !dynamic_cast<CUiComponentText*>(component) && !dynamic_cast<CUiComponentImage*>(component))
        {
            constructable->Construct();
        }
    }
    for (auto* component : components)
    {
        if (auto* initializable = dynamic_cast<OrvaneFramework::IInitializable*>(component))
        {
            initializable->Initialize();
        }
    }
    return object;
}

CObject& CWidgetTest::Make(const std::string& yaml)
{
    return BuildInjected(_loader, ParseYaml(yaml, "widget.yaml"), Scene, Container);
}

CObject& CWidgetTest::MakeLayout(const std::string& name)
{
    // "common/buy_button" becomes a one-line document that includes it, which the loader resolves
    // through Include to layouts/common/buy_button.yaml.
    return Make("include: " + name + "\n");
}

void CWidgetTest::Own(ServerData::EValueEntity id, int count)
{
    auto holding = User->OwnedValueEntities().GetConsumable(id);
    // Only the difference is sent, as a positive amount either way: with 5 held, a count of 2
    // gives -3 and a spend signal of 3. An equal count sends nothing.
    const int change = count - holding->Count();
    if (change > 0)
    {
        Player.Bus.Send(CEntitiesGainedSignal(ServerData::EEntityModificationSource::None, "",
                                              ServerData::CConsumableValueEntity::CreateNew(id, change)));
    }
    else if (change < 0)
    {
        Player.Bus.Send(CEntitiesSpendSignal(ServerData::EEntityModificationSource::None, "",
                                             {ServerData::CConsumableValueEntity::CreateNew(id, -change)}));
    }
}

void CWidgetTest::SetServerConnected()
{
    // As the connect answer does: it gives the server's clock before the status turns connected.
    if (!Player.Get<CServerTime>().IsInitialized())
    {
        Player.Get<CServerTime>().Init(OrvaneEngine::CUnixTime::TimestampInMs());
    }
    Connection->NotifyServerReached();
    Connection->SetServerConnected();
}

} // namespace WidgetsTests
