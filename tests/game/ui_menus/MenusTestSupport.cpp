/*
 * Builds the world that the menus' tests run in: the project and scene bindings, the menu
 * templates and a scene whose manager refers to them. The constructor sets both installers and
 * then creates the project; a fixture afterwards adds its menus and calls LoadScene, in that
 * order, because the references are written from the list gathered so far. The two binding
 * functions stand apart from the fixture so that a test with other services, or without a player,
 * can use them too.
 */
#include "MenusTestSupport.h"

#include "platform/content/Yaml.h"
#include "platform/scene/SceneQueries.h"
#include "game/player/info/UserInfo.h"
#include "game/player/weapons/ArmoryWeaponListing.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/loading/LoadingInstaller.h"
#include "game/ui/loading/UiLoadingScreen.h"
#include "game/ui/menus/MenusInstaller.h"
#include "game/ui/missionresult/MissionResultInstall.h"

namespace MenusTests
{

// Registration lets a template name this type in its YAML.
REGISTER_COMPONENT(CTestGameMenu);

// The user may be null, and CUser then stays unbound, while CUserInfo is bound either way. Code
// that needs only the information still resolves without a player.
void BindMenusProject(CContainer& container, IEventBus& bus, ICtsProvider& cts, IBundleManager& bundles, IAudioManager& audio,
                      ITranslation& translation, IRemoteConfig& remote, IGameModeManager& modes, CUser* user, CUserInfo& userInfo)
{
    container.Bind<IEventBus>().FromInstance(bus);
    container.Bind<ICtsProvider>().FromInstance(cts);
    container.Bind<IBundleManager>().FromInstance(bundles);
    container.Bind<IAudioManager>().FromInstance(audio);
    container.Bind<ITranslation>().FromInstance(translation);
    container.Bind<IRemoteConfig>().FromInstance(remote);
    container.Bind<IGameModeManager>().FromInstance(modes);
    if (user)
    {
        container.Bind<CUser>().FromInstance(*user);
    }
    container.Bind<CUserInfo>().FromInstance(userInfo);
}

void BindMenusScene(CContainer& container, CScene& scene, bool wholeMenuFrame)
{
    TestSupport::BindSceneBasics(container, scene);
    if (wholeMenuFrame)
    {
        InstallMenus(container, scene);
        InstallMissionResult(container);
    }
    else if (auto* manager = FindInScene<Morvik::CMenuManager>(scene))
    {
        // Without the whole frame, the scene's own manager is bound under its class and both
        // interfaces. A scene that has no manager simply gets no such binding.
        container.Bind<Morvik::CMenuManager, IMenuManager, IDialogMenuManager>().FromInstance(*manager);
    }
    if (FindInScene<CUiLoadingScreen>(scene))
    {
        // Depends on the scene's content and not on wholeMenuFrame, so it can follow either branch
        // above.
        InstallLoading(container, scene);
    }
}

CMenusTest::CMenusTest()
{
    Installers.Project(
        [this](CContainer& container)
        {
            // The information is taken from the same user, so both bindings speak of one player.
            BindMenusProject(container, Player.Bus, Cts, Bundles, Player.Audio, Player.Translation, Player.Remote, Modes, User,
                             User->Info());
            // The go-to that shows a rifle asks whether the armory lists it.
            container.Bind<CArmoryWeaponListing>().FromInstance(Player.Get<CArmoryWeaponListing>());
        });
    Installers.Scene([](CContainer& container, CScene& scene) { BindMenusScene(container, scene, true); });
    CreateProject();
}

// menuFields is pasted right after the id, so a non-empty value must begin with a comma: ",
// canBeClosedByEscape: false" for PrivacyPolicy gives {id: PrivacyPolicy, canBeClosedByEscape:
// false}.
CObject& CMenusTest::AddMenu(EMenuId id, const std::string& menuFields, const std::string& components, const std::string& children)
{
    std::string name(EnumName(id));
    return AddMenuTemplate(
        "menus/" + name,
        TestSupport::MenuTemplateYaml(name, "{type: CTestGameMenu, fields: {id: " + name + menuFields + "}}", components, children), id);
}

CObject& CMenusTest::AddMenuTemplate(const std::string& path, const std::string& yaml, EMenuId id)
{
    // Kept for the next LoadScene; a menu added after that call is not among the scene's
    // references.
    _menus.emplace_back(static_cast<int>(id), path);
    return Templates.AddTemplate(path, yaml);
}

CScene& CMenusTest::LoadScene(const std::string& extraChildren)
{
    const std::string yaml = TestSupport::MenuSceneYaml(
        {.Manager = "Morvik::CMenuManager", .References = TestSupport::MenuReferences(_menus), .Roots = extraChildren});
    return LoadYamlScene("Main", yaml);
}

Morvik::CMenuManager& CMenusTest::Manager()
{
    return Find<Morvik::CMenuManager>();
}

CEventSystem& CMenusTest::Events()
{
    return Find<CEventSystem>();
}

void CMenusTest::EnterMainMenu()
{
    // Sets the mode on the fake directly, without a signal or a scene change.
    Modes.Current = std::make_shared<CMainMenuGameMode>();
}

std::shared_ptr<CGamePlayMode> CMenusTest::EnterMission(bool duel)
{
    auto mode = std::make_shared<CGamePlayMode>(
        GameTestSupport::MissionModeData(duel ? ServerData::EMissionType::Duel : ServerData::EMissionType::Normal));
    // The fake and the caller share the mode, so a test may go on changing it.
    Modes.Current = mode;
    return mode;
}

std::vector<std::string> CMenusTest::TopLocks() const
{
    std::vector<std::string> names;
    for (auto* lock : Find<CEventSystem>().GetHighestLayerLocks())
    {
        names.push_back(lock->Name());
    }
    return names;
}

} // namespace MenusTests
