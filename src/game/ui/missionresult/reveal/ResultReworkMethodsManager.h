#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/uiwrappers/UiComponentImage.h"

#include <vector>

namespace ServerData
{
enum class EPlayStyleId : int;
}

namespace Morvik
{

class CResourceConfigs;
class CResultReworkAnimationConfig;
struct CMethodsShakeAnim;
struct SResultMethodsAnim;

/// A keyframed drop of the badge: over its length the badge falls from an offset, shrinks from a scale with an
/// overshoot and fades in. Keys are (time, value) pairs, sampled linearly and held past their ends.
struct SBadgeDropClip
{
    float Length = 1;
    std::vector<Platform::vec2> ScaleKeys{{0, 2.2f}, {0.6f, 0.92f}, {1, 1}};
    std::vector<Platform::vec2> OffsetYKeys{{0, 160}, {0.6f, -8}, {1, 0}};
    std::vector<Platform::vec2> AlphaKeys{{0, 0}, {0.3f, 1}};

    static float Sample(const std::vector<Platform::vec2>& keys, float time, float fallback);

    AUTHORED_FIELDS(SBadgeDropClip, Length, ScaleKeys, OffsetYKeys, AlphaKeys)
};

/// The reveal's play-style section: the badge of the style the mission earned drops in (a first-time style then
/// uncovers its new-label), or the empty slot gives a short damped shake when the mission earned none.
class CResultReworkMethodsManager final : public Platform::CComponent
{
public:
    void Inject(const CResourceConfigs* resourceConfigs) { _resourceConfigs = resourceConfigs; }
    void SetSectionActive(bool active);
    void Repaint(ServerData::EPlayStyleId playStyle, bool isNew);
    const SBadgeDropClip& GetActiveBadgeDropClip() const { return _isNew ? _newDropClip : _repeatDropClip; }
    float GetDuration(const CResultReworkAnimationConfig& config) const;
    void PrepareForAnimation();
    Platform::CTask<> PlayShowAsync(const CResultReworkAnimationConfig& config, Platform::CCancellationToken token);
    void ShowImmediately();
    void SampleBadgeDropAnimation(const SBadgeDropClip& clip, float time);
    static float GetSwingAmplitude(const CMethodsShakeAnim& shake, int swing);

    bool HasMethod() const { return _hasMethod; }
    bool IsNew() const { return _isNew; }
    float ShakeRotation() const;
    float NewLabelFill() const;

private:
    void ResetShakeTarget();
    Platform::CTask<> PlayBadgeDropAnimationAsync(Platform::CCancellationToken token);
    Platform::CTask<> PlayNewLabelFillAsync(const SResultMethodsAnim& methods, Platform::CCancellationToken token);
    Platform::CTask<> PlayShakeAsync(const CMethodsShakeAnim& shake, Platform::CCancellationToken token);

    Platform::CRef<Platform::CUiImage> _badgeImage;
    Platform::CRef<Platform::CCanvasGroup> _badgeGroup;
    Platform::CRef<Platform::CObject> _newLabel;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _newLabelMask;
    SBadgeDropClip _newDropClip;
    SBadgeDropClip _repeatDropClip;
    Platform::CRef<Platform::CRectTransform> _shakeTarget;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    bool _hasMethod = false;
    bool _isNew = false;
    Platform::vec2 _badgeRestPosition{0};
    bool _restKnown = false;

    AUTHORED_FIELDS(CResultReworkMethodsManager, _badgeImage, _badgeGroup, _newLabel, _newLabelMask, _newDropClip, _repeatDropClip,
                    _shakeTarget)
};

} // namespace Morvik
