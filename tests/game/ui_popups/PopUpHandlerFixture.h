#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "data/campaign/CampaignIds.h"
#include "game/config/DebugConfig.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "support/game/FakeGameModes.h"
#include "support/game/PlayerWorld.h"
#include "support/game/RecordingStartupQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

// What the tests of the main menu's pop-up handlers share: a started player, a queue that records what is queued, the
// game mode and the tutorials as the test sets them.
namespace PopUpHandlersTests
{

using namespace Morvik;
using MorvikTest::CFakeGameModes;
using MorvikTest::CRecordingStartupQueue;
using ServerData::EMissionType;

class CTestScope final : public Platform::CLifetimeOwner
{
};

/// A started player, a recording queue and a scene that the handlers live in.
class CPopUpHandlerTest : public testing::Test
{
protected:
    CPopUpHandlerTest() : User(World.Start())
    {
        World.Bus.Subscribe<COpenMenuSignal>(Scope, [this](const COpenMenuSignal& signal) { Opened.push_back(signal.MenuId); });
    }

    template <class T>
    T& AddHandler()
    {
        return Scenes.Create("Base").CreateObject("Handler").AddComponent<T>();
    }

    CCampaign& Campaign() { return World.Get<CUserPlayModes>().GetCampaign(); }
    /// Completes the campaign's next normal and boss missions, in order, until that many are done.
    void CompleteMissions(int count)
    {
        const int goal = Completed() + count;
        for (const auto& chapter : Campaign().AllChapters())
        {
            for (const auto& mission : chapter->GetCampaignMissions())
            {
                if (Completed() >= goal)
                {
                    return;
                }
                if (!mission->IsComplete() && (mission->Type() == EMissionType::Normal || mission->Type() == EMissionType::Bosses))
                {
                    Campaign().CompleteMission(chapter->Id(), mission->Type(), mission->Index());
                }
            }
        }
    }
    int Completed()
    {
        return Campaign().GetCompletedMissions(EMissionType::Normal) + Campaign().GetCompletedMissions(EMissionType::Bosses);
    }
    void EndMission(EMissionResultType result = EMissionResultType::Success)
    {
        World.Bus.Send(CMissionEndSignal(result, EMissionFailedType{}));
    }
    void LoadMainMenu() { World.Bus.Send(CGameModeLoadedSignal(std::make_shared<CMainMenuGameMode>())); }
    void ActivateMainMenu() { World.Bus.Send(CGameModeActivatedSignal(std::make_shared<CMainMenuGameMode>())); }

    MorvikTest::CPlayerWorld World;
    CUser& User;
    Platform::CSceneManager Scenes;
    CRecordingStartupQueue Queue;
    CDebugConfig Debug;
    CTestScope Scope;
    std::vector<EMenuId> Opened;
};

/// The tutorials as the test sets them: one running or none.
class CFakeTutorials final : public ITutorialManager
{
public:
    ITutorialProcess* CurrentProcess() const override { return Current; }
    bool IsRunning() const override { return Running; }
    bool IsFollowUpEvaluationPending() const override { return false; }
    void SetFinishedProgress() override {}

    ITutorialProcess* Current = nullptr;
    bool Running = false;
};

/// The features the test has unlocked.
class CFakeUnlocks final : public IUnlockConditionManager
{
public:
    explicit CFakeUnlocks(std::set<EUnlockConditionId> unlocked = {}) : Unlocked(std::move(unlocked)) {}
    bool IsUnlocked(EUnlockConditionId id) const override { return Unlocked.contains(id); }

    std::set<EUnlockConditionId> Unlocked;
};

} // namespace PopUpHandlersTests
