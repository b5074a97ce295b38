#pragma once

// The mission result menu from its shipped layout, in a scene of the game's menu manager, with fakes of the game
// modes, the loader and the mission's results around it.

#include "platform/animation/AnimationLibrary.h"
#include "platform/scene/SceneManager.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/instantiation/BuiltInResources.h"
#include "data/campaign/CampaignIds.h"
#include "game/messages/modes/GameModeData.h"
#include "game/modes/GameLoader.h"
#include "game/modes/GameModeManager.h"
#include "game/results/PlayerResultsData.h"
#include "game/results/PlayerResultsSnipe.h"
#include "game/ui/menus/MenuManager.h"
#include "support/FakeBundles.h"
#include "support/FakeCts.h"
#include "support/TemplateScenes.h"
#include "support/game/FakeGameModes.h"
#include "support/game/ScreenTestParts.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class IAudioManager;
class ITranslation;
} // namespace OrvaneEngine

namespace MorvikTest
{
class CPlayerWorld;
} // namespace MorvikTest

namespace Morvik
{
class CConnectionStatus;
class CUser;
class CResourceConfigs;
class CMissionResultMenu;
class IRemoteConfig;
} // namespace Morvik

namespace ResultTests
{

using namespace Platform;
using namespace OrvaneEngine;
using namespace Morvik;

using TestSupport::ContentFolder;
/// Resource configs with the badge of every play style, as the game ships them.
CResourceConfigs& PlayStyleConfigs();

using TestSupport::CFakeBundles;

using MorvikTest::CFakeGameModes;
/// Records the modes asked for and, as the real loader does, leaves the old mode first, which closes the menus.
class CTestGameLoader final : public IGameLoader
{
public:
    CTask<> LoadGameModeAsync(std::shared_ptr<IGameModeData> gameModeData, bool showLoadingScreen) override;

    IEventBus* Bus = nullptr;
    CFakeGameModes* Modes = nullptr;
    std::vector<EGameMode> Loaded;
    std::vector<bool> WithLoadingScreen;
};

/// The results a mission hands the screen.
class CTestResultsProvider final : public IPlayerResultsProvider
{
public:
    std::shared_ptr<IPlayerResultsData> GetResults() override { return Results; }
    ServerData::EPlayStyleId GetPlayStyle() override
    {
        ++PlayStyleRequests;
        return PlayStyle;
    }

    std::shared_ptr<IPlayerResultsData> Results;
    ServerData::EPlayStyleId PlayStyle{};
    int PlayStyleRequests = 0;
};

/// What the result screen's scene takes from the fixture; it serves the rest itself.
struct SResultServices
{
    IEventBus* Bus = nullptr;
    IAudioManager* Audio = nullptr;
    ITranslation* Translation = nullptr;
    IRemoteConfig* Remote = nullptr;
    CUser* User = nullptr;
    /// Binds what the user's container holds for the reward handlers.
    std::function<void(CContainer&)> BindPlayer;
};

/// The base scene of the result screens: loads the shipped menu template and a game menu manager that serves it.
class CResultScene
{
public:
    /// Hands the installers the fixture's services and the scene's own; before the project is made.
    void Attach(SResultServices services);
    /// Makes the project, loads the base scene and lets the screen read `Results`; `frame` runs one frame.
    void Open(Platform::CSceneManager& scenes, const std::function<void()>& frame);
    CScene& Load(Platform::CSceneManager& scenes);

    Morvik::CMenuManager& Manager() const;
    CMissionResultMenu& Menu() const;
    template <class T>
    T& Find() const
    {
        return RequireInScene<T>(*Scene);
    }
    template <class T>
    T& Resolve() const
    {
        return TestSupport::ResolveInScene<T>(*Scene);
    }

    CBuiltInResources Resources;
    CFakeBundles Bundles;
    TestSupport::CFakeCts Cts;
    /// The footer's tier animations are a graph of the game's content.
    Platform::CAnimationLibrary Animations{(std::filesystem::path(TestSupport::ContentFolder()) / "animation").string()};
    CFakeGameModes Modes;
    CTestGameLoader Loader;
    CTestResultsProvider Results;
    CScene* Scene = nullptr;

private:
    SResultServices _services;
    TestSupport::CFixtureBindings _installers;
    TestSupport::CTemplateScenes _templates{Resources, Bundles};
};

/// Binds what the footers' advert buttons and the failed screen's replay ask for, the shop's and the connection's
/// parts from the player world.
void BindResultScreenServices(CContainer& container, MorvikTest::CPlayerWorld& player, CConnectionStatus& connection);

/// A gameplay mode of the first campaign mission, played as a mission of the type; the headshot event's state and the
/// mission's bonuses are none unless given.
std::shared_ptr<CGamePlayMode> MakeGamePlayMode(ServerData::EMissionType type, SHeadshotManiaEventState headshotEvent = {},
                                                std::vector<std::shared_ptr<ServerData::IBonusValue>> bonuses = {});

} // namespace ResultTests
