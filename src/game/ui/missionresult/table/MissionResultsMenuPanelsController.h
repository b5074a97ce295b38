#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pools/SimpleEnginePool.h"
#include "game/results/PlayerResultsData.h"
#include "game/ui/missionresult/table/MissionProgressEventPanel.h"
#include "game/ui/missionresult/table/MissionProgressGeneralPanel.h"
#include "game/ui/missionresult/table/MissionTableSizer.h"

#include <memory>
#include <vector>

namespace OrvaneEngine::OrvaneFramework
{
class COrvaneInstantiator;
}

namespace Morvik
{

class IGameModeManager;

/// The won mission's reward table: one line for the premium reward, one for each mission bonus earned, the headshot
/// event's line while it runs and the level's reward last; the lines pop in one after another and count up with
/// the totals.
class CMissionResultsMenuPanelsController final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr const char* SideJobCompletedLabelKey = "SideJob.MissionResult.Completed";

    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, IGameModeManager& gameModeManager);
    void Initialize() override;

    void Repaint(const CMissionResultsData& data);
    void RepaintJob(const CRewardEntity& careerXpReward);
    Platform::CTask<> PlayAnimation(Platform::CCancellationToken token);
    /// Starts the count-up of every line's reward; the caller awaits them.
    std::vector<Platform::CTask<>> PlayRewardValue(Platform::CCancellationToken token);
    void InterruptAnimation();

    /// The bonus lines in use, in table order.
    std::vector<CMissionProgressGeneralPanel*> BonusLines() const;
    CMissionProgressGeneralPanel& LevelLine() const { return *_levelRewardPanel; }
    CMissionProgressEventPanel& EventLine() const { return *_eventRewardPanel; }
    bool IsEventActive() const { return _isEventActive; }

private:
    CMissionProgressGeneralPanel& TakeLine();
    std::vector<CMissionProgressPanel*> AnimatedLines() const;

    Platform::CRef<CMissionProgressGeneralPanel> _lineTemplate;
    Platform::CRef<CMissionProgressEventPanel> _eventRewardPanel;
    Platform::CRef<CMissionProgressGeneralPanel> _levelRewardPanel;
    Platform::CRef<Platform::CRectTransform> _progressPanelsRoot;
    Platform::CRef<CMissionTableSizer> _tableSizer;
    Platform::SColor _textColor{1, 1, 1, 1};
    Platform::SColor _premiumTextColor{1, 0.69f, 0.13f, 1};

    std::unique_ptr<OrvaneEngine::CSimpleEnginePool> _missionPointPool;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    int _bonusIndex = 0;
    bool _isEventActive = false;

    AUTHORED_FIELDS(CMissionResultsMenuPanelsController, _lineTemplate, _eventRewardPanel, _levelRewardPanel, _progressPanelsRoot,
                    _tableSizer, _textColor, _premiumTextColor)
};

} // namespace Morvik
