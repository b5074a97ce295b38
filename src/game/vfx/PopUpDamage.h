#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/text/UiText.h"
#include "engine/bundles/BundleLink.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/pools/BundledPool.h"
#include "engine/pools/PooledObject.h"
#include "game/hits/Effect.h"

#include <memory>
#include <string>

namespace Morvik
{

class CPlayerRotation;
class CPopUpDamageCollection;

/// A damage number that rises and fades over a hit enemy, turned to face the player; duels show their points so too.
/// It waits, frozen, while pop-ups are hidden (the kill camera), and goes back to its collection when it has faded.
class CPopUpDamage final : public Platform::CComponent, public OrvaneEngine::IOnReturnToPool
{
public:
    void Inject(OrvaneEngine::ICtsProvider& ctsProvider) { _ctsProvider = &ctsProvider; }

    void Setup(CPopUpDamageCollection& collection, CPlayerRotation& playerRotation);
    void ShowPopUp(float damage, bool critical, EEffectType effectType, Platform::vec3 position);
    void ShowDuelPopUp(const std::string& text, Platform::vec3 position);
    void SetVisible(bool visible);
    bool IsVisible() const { return _visible; }

    Platform::vec4 GetDamageColor(bool critical, EEffectType effectType) const;
    /// The damage cut to a whole number and shown negative; "No Effect" when that is 0.
    static std::string DamageText(float damage);

    /// One frame of the rise; the animation runs it every frame.
    bool Step(float deltaTime);
    const std::string& Text() const;
    float Alpha() const;

    void OnReturnToPool() override;

private:
    void ShowContent(Platform::vec3 position, const std::string& text, Platform::vec4 color);
    Platform::CTask<> Animate();
    void ResetText();

    Platform::CRef<Platform::CUiText> _damageText;
    float _blendDuration = 1.0f;
    float _upDistance = 0.5f;
    float _scaleChange = 1.1f;
    Platform::vec4 _normalColor{1, 1, 1, 1};
    Platform::vec4 _criticalColor{1, 0.5f, 0.25f, 1};
    Platform::vec4 _duelColor{1, 0.69f, 0.13f, 1};
    Platform::vec4 _fireDamageColor{1, 0.45f, 0.1f, 1};
    Platform::vec4 _bleedDamageColor{0.9f, 0.1f, 0.15f, 1};

    Platform::CServiceRef<CPopUpDamageCollection> _collection;
    Platform::CRef<CPlayerRotation> _playerRotation;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    std::unique_ptr<Platform::CCancellationSource> _animationCts;
    Platform::CTask<> _animation;
    bool _visible = true;
    Platform::vec3 _start{0.0f};
    Platform::vec3 _target{0.0f};
    float _remaining = 0.0f;

    AUTHORED_FIELDS(CPopUpDamage, _damageText, _blendDuration, _upDistance, _scaleChange, _normalColor, _criticalColor, _duelColor,
                    _fireDamageColor, _bleedDamageColor)
};

/// The damage pop-ups of a mission, from one bundled template.
class CPopUpDamagePool final : public OrvaneEngine::CBundledPool<CPopUpDamage>
{
};

} // namespace Morvik
