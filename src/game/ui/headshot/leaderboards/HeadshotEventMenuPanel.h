#pragma once

#include "platform/content/Fields.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/core/text/EnumNames.h"
#include "platform/tween/Ease.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/widgets/MonoPanel.h"

namespace Morvik
{

/// Which of the headshot event menu's panels a key names.
enum class EHeadshotEventMenuPanelType : int
{
    None = 0,
    Tiers = 1,
    Rewards = 2,
    Offline = 3,
};
ENUM_NAMES(EHeadshotEventMenuPanelType, None, Tiers, Rewards, Offline)

/// One of the panels the headshot event menu swaps between: shown and hidden at once, or sliding in and out along
/// its height while it fades.
class CHeadshotEventMenuPanel : public CMonoPanel, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr float FadeDuration = 0.3f;
    static constexpr float MoveDuration = 0.32f;

    /// The kind the panel reports; the menu picks panels by their key, this serves only its check before a switch.
    virtual EHeadshotEventMenuPanelType Type() const = 0;
    /// Reads where the panel stands when shown and hides it; later calls do nothing.
    void Initialize() override;
    /// Rebuilds what the panel shows.
    virtual void Repaint() = 0;
    /// Shown or hidden, touchable or not, at its shown or hidden height.
    void SetVisible(bool visible) override;

    /// From hidden: fades in while it rises to its place.
    Platform::CTask<> PlayShowAnimation(Platform::CCancellationToken token);
    /// From shown: fades out while it sinks to its hidden height.
    Platform::CTask<> PlayHideAnimation(Platform::CCancellationToken token);

    float NormalPositionY() const { return _normalPositionY; }
    float HidePositionY() const { return _hidePositionY; }

protected:
    /// What a panel adds to the base's setup, once.
    virtual void OnInitialize() {}

private:
    Platform::CTask<> Animate(float fromAlpha, float toAlpha, float fromY, float toY, Platform::EEase moveEase,
                              Platform::CCancellationToken token);
    void SetPositionY(float y);

    bool _useAnimation = true;
    float _hidePositionY = -200;
    float _normalPositionY = 0;
    bool _isInitialized = false;

    AUTHORED_FIELDS_EXTEND(CHeadshotEventMenuPanel, CMonoPanel, _useAnimation, _hidePositionY)
};

} // namespace Morvik
