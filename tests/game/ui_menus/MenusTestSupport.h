#pragma once

// The game's menu frame on the engine's menus, in a scene whose installer calls the game's own install functions,
// with a player model and fakes of the game modes around it.

#include "platform/app/FrameLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenRunner.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/contexts/BaseDiInstaller.h"
#include "engine/lifecycle/contexts/SceneContext.h"
#include "engine/lifecycle/instantiation/BuiltInResources.h"
#include "game/input/InputLock.h"
#include "game/messages/modes/GameModeData.h"
#include "game/modes/GameModeManager.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/menus/MorvikMenu.h"
#include "support/FakeBundles.h"
#include "support/FrameSteps.h"
#include "support/LogCapture.h"
#include "support/TemplateScenes.h"
#include "support/game/FakeGameModes.h"
#include "support/game/PlayerWorld.h"
#include "support/game/ScreenTestParts.h"
#include "support/game/WindowlessScreenTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace MenusTests
{

using namespace Platform;
using namespace OrvaneEngine;
using namespace Morvik;

using TestSupport::CFakeBundles;

using MorvikTest::CFakeGameModes;
/// A game menu whose id, layer, escape answer and base flags are authored.
class CTestGameMenu final : public CMorvikMenu<CTestGameMenu>
{
public:
    EMenuId MenuId() const override { return _id; }
    EInputLockLayer InputLockLayer() const override { return _layer; }
    bool CanBeClosedByEscape() override { return _canBeClosedByEscape; }
    void ProcessDeniedEscapeTrigger() override { ++DeniedEscapes; }

    int DeniedEscapes = 0;

private:
    EMenuId _id = EMenuId::None;
    EInputLockLayer _layer = EInputLockLayer::Menu;
    bool _canBeClosedByEscape = true;

    AUTHORED_FIELDS_EXTEND(CTestGameMenu, CMorvikMenuCore, _id, _layer, _canBeClosedByEscape)
};

/// The project's bindings of the menus' tests: the fixture's services, and the player when there is one.
void BindMenusProject(CContainer& container, IEventBus& bus, ICtsProvider& cts, IBundleManager& bundles, IAudioManager& audio,
                      ITranslation& translation, IRemoteConfig& remote, IGameModeManager& modes, CUser* user, CUserInfo& userInfo);
/// The scene's: its basics, then the game's menu frame and the result screen, or only the menu manager found in the
/// scene; and the loading screens' install when the scene holds them.
void BindMenusScene(CContainer& container, CScene& scene, bool wholeMenuFrame);

/// A scene of game menus on a frame loop without a window.
class CMenusTest : public GameTestSupport::CWindowlessScreenTest
{
protected:
    CMenusTest();

    /// A menu template served under "menus/<id>"; extra components and children are YAML list entries.
    CObject& AddMenu(EMenuId id, const std::string& menuFields = "", const std::string& components = "", const std::string& children = "");
    /// Any menu template, as YAML, served under the path and referenced by the scene under the id.
    CObject& AddMenuTemplate(const std::string& path, const std::string& yaml, EMenuId id);
    /// A template read from a layout file under content/layouts, served under its path.
    CObject& AddLayout(const std::string& path) { return Templates.AddLayout(path); }
    /// The scene: an event system and the game menu manager whose references are the menus added so far, and extra
    /// roots (a YAML list of objects, indented as children of the root).
    CScene& LoadScene(const std::string& extraChildren = "");
    const CJson& Include(std::string_view name) { return Templates.Include(name); }

    Morvik::CMenuManager& Manager();
    CEventSystem& Events();
    CTestGameMenu& Menu(EMenuId id) { return Manager().GetMenu<CTestGameMenu>(static_cast<std::int32_t>(id)); }
    void EnterMainMenu();
    /// A gameplay mode of a campaign mission, or of a duel.
    std::shared_ptr<CGamePlayMode> EnterMission(bool duel = false);
    /// The held locks of the highest layer, by name.
    std::vector<std::string> TopLocks() const;

private:
    std::vector<std::pair<int, std::string>> _menus;
};

} // namespace MenusTests
