#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/missionresult/multiplier/MultiplierRewardsViewer.h"
#include "game/ui/missionresult/multiplier/RewardMultiplierSliderPanel.h"

#include <optional>
#include <utility>
#include <vector>

namespace OrvaneEngine::OrvaneFramework
{
class COrvaneInstantiator;
}

namespace ServerData
{
class CMissionRewardMultiplierConfig;
}

namespace Morvik
{

/// The strip of multiplier zones with a pointer that sweeps back and forth over it; the zone under the pointer's
/// centre is the multiplier on offer, and the rewards line below follows it live.
class CRewardMultiplierSlider final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(const ServerData::CMissionRewardMultiplierConfig& multiplierConfig,
                OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator);
    void Initialize() override;

    void Run();
    void Stop();
    void ResetSlider();
    void PlaySelectAnimation();
    float GetCurrentMultiplier();
    bool IsRunning() const { return _isRunning; }

    const std::vector<Platform::CRef<CRewardMultiplierSliderPanel>>& Panels() const { return _panels; }
    Platform::CRectTransform& Pointer() const { return *_moveSlider; }
    float StripWidth() const;
    CMultiplierRewardsViewer& RewardsViewer() const { return *_multiplierRewardsViewer; }

protected:
    void Update() override;

private:
    Platform::CTask<> StartSweep();
    void BuildZones();

    Platform::CRef<Platform::CRectTransform> _moveSlider;
    Platform::CRef<Platform::CRectTransform> _panelsContainer;
    Platform::CRef<CRewardMultiplierSliderPanel> _panelTemplate;
    Platform::CRef<CMultiplierRewardsViewer> _multiplierRewardsViewer;
    /// The zones' extents along the strip with their multipliers, left to right.
    std::vector<std::pair<std::pair<float, float>, float>> _positionsToMultipliers;
    std::vector<Platform::CRef<CRewardMultiplierSliderPanel>> _panels;
    Platform::CServiceRef<const ServerData::CMissionRewardMultiplierConfig> _multiplierConfig;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    std::optional<Platform::CTween> _sliderMoveTween;
    float _lastSeenMultiplierValue = 0;
    int _multiplierIndex = 0;
    bool _isRunning = false;
    bool _built = false;

    AUTHORED_FIELDS(CRewardMultiplierSlider, _moveSlider, _panelsContainer, _panelTemplate, _multiplierRewardsViewer)
};

} // namespace Morvik
