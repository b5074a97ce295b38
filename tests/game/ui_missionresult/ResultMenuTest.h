#pragma once

// The fixture of the result menu's tests: the shipped menu over a whole player model, on a frame loop without a
// window.

#include "platform/app/FrameLoop.h"
#include "platform/net/HttpClient.h"
#include "platform/tween/TweenRunner.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/network/InternetReachabilityChecker.h"
#include "engine/widgets/UiButton.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/flow/EMissionFailedType.h"
#include "game/mission/rewards/MissionRewardHandlerDispatcher.h"
#include "game/player/User.h"
#include "game/player/globals/MissionResultDynamicMultiplier.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/missionresult/MissionResultMenuFailedState.h"
#include "game/ui/missionresult/MissionResultMenuSuccessStateVariant0.h"
#include "game/ui/missionresult/footer/MissionSuccessResultFooterContent.h"
#include "support/FrameSteps.h"
#include "support/LogCapture.h"
#include "support/game/PlayerWorld.h"
#include "MissionResultTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ResultTests
{

/// Unlocks as a test sets them.
class CTestUnlocks final : public IUnlockConditionManager
{
public:
    bool IsUnlocked(EUnlockConditionId id) const override { return id == EUnlockConditionId::MethodsUnlock && Methods; }
    bool Methods = true;
};

/// The result menu on a frame loop without a window, over a whole player model.
class CResultMenuTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    CResultMenuTest();
    ~CResultMenuTest() override;
    void TearDown() override { EXPECT_EQ(Errors.Lines(), std::vector<std::string>{}); }

    /// The mission ends, as the mission spine announces it.
    void EndMission(EMissionResultType result, EMissionFailedType failed, ServerData::EMissionType type = ServerData::EMissionType::Normal,
                    SHeadshotManiaEventState headshotEvent = {}, std::vector<std::shared_ptr<ServerData::IBonusValue>> bonuses = {});
    std::vector<std::string> HeldLocks();
    CMissionResultMenuFailedState& Failed() { return World.Find<CMissionResultMenuFailedState>(); }
    static bool Shown(const CObject& object) { return object.ActiveInHierarchy(); }
    static void Click(CUiButton& button)
    {
        SPointerEventData data;
        button.OnPointerClick(data);
    }

    MorvikTest::CPlayerWorld Player;
    /// The connection check asks a port nobody listens on: the result screens are offline.
    CHttpClient Http;
    SInternetProbeSettings Probe{"http://127.0.0.1:1/status", "http://127.0.0.1:1/status"};
    CInternetReachabilityChecker Reachability{Http, Probe};
    CConnectionStatus Connection{Player.Bus, Reachability, Player.ServerConfig};
    Platform::CSceneManager Scenes;
    CFrameLoop Loop{Player.Scheduler, Scenes};
    CTweenRunner Tweens{Loop};
    CResultScene World;
    CEngineHost Host{Loop, World.Resources};
    CUser* User = nullptr;
    CTestUnlocks Unlocks;
    CMissionResultDynamicMultiplier Offer{Player.Get<CUserGlobalVariables>(), Player.Remote};
    TestSupport::CLogCapture Errors;
    std::vector<bool> Freezes;
    int Leaves = 0;
    int FullscreenMenus = 0;
    int Retries = 0;
};

/// A won mission under the single reveal, paying 120 soft and 5 gold.
class CSuccessTest : public CResultMenuTest
{
protected:
    CSuccessTest()
    {
        auto results = std::make_shared<CMissionResultsData>();
        results->BaseMissionRewards = {ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::SoftCurrency, 120),
                                       ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::HardCurrency, 5)};
        World.Results.Results = results;
        // The single reveal is the remote baseline; the others are the sectioned reveal's.
        Player.Remote.Overrides[ERemoteConfigKey::MissionResultMenuVariant] = "0";
    }
    CMissionResultMenuSuccessStateVariant0& Success() { return World.Find<CMissionResultMenuSuccessStateVariant0>(); }
    std::string Amount(const char* panel)
    {
        return Success().Object().FindPath(std::string("Body/Table/Totals/") + panel + "/Amount")->GetComponent<CUiComponentText>()->Text();
    }
    CUiButton& Continue() { return *Success().Object().FindPath("Footer/Variant0/Normal/Pulse/Continue")->GetComponent<CUiButton>(); }
    int Soft() { return User->OwnedValueEntities().GetConsumable(ServerData::EValueEntity::SoftCurrency)->Count(); }
};

} // namespace ResultTests
