/*
 * Declares the warning panel, which is driven by signals and by the play handler's answer on
 * readiness. Its services must be injected before Initialize, where it subscribes and paints its
 * first state. One flag and two tweens are shared by the forced and the animated paths.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiTextBgResizer.h"
#include "game/ui/widgets/MonoPanel.h"

namespace OrvaneEngine
{
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CPlayMissionHandler;
struct CGameModeActivatedSignal;
struct CMainMenuHudTabSwitchedSignal;
struct COnMissionTypeChangedSignal;

/// The warning over the play button while the rifle is not ready for the chosen mission: it rises in when the
/// rifle falls short and drops away once it is ready.
class CMapUpgradeRequiredPanel final : public CMonoPanel, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    // The anchored y from which the panel rises and to which it drops; its resting place is 0.
    static constexpr float HiddenY = -110;
    /// Follows the title, four spaces from it.
    static constexpr const char* WarningIcon = "    <sprite name=\"icons/warning\">";

    void Inject(CPlayMissionHandler& playMissionHandler, OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    // True sets alpha and position at once, even if the state is unchanged; false animates, and
    // only on a change.
    void RefreshVisibility(bool forceUpdate);
    void ShowPanel();
    void HidePanel();
    void RepaintTitleText();

private:
    void OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal);
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    void OnMissionTypeChanged(const COnMissionTypeChangedSignal& signal);
    Platform::CTask<> RefreshNextFrame();
    // The wait lets the text be laid out before the optional band is measured against it.
    Platform::CTask<> ResizeNextFrame();
    void SetY(float y);
    void KillTweens();

    Platform::CRef<OrvaneEngine::CUiComponentText> _requiredText;
    Platform::COptionalRef<OrvaneEngine::CUiTextBgResizer> _resizer;

    Platform::CServiceRef<CPlayMissionHandler> _playMissionHandler;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    // Kept so that a new show, hide or forced refresh can stop the pair before starting over.
    Platform::CTween _fadeTween;
    Platform::CTween _moveTween;
    // The state aimed at, already true while the panel is still rising.
    bool _isVisible = false;

    AUTHORED_FIELDS_EXTEND(CMapUpgradeRequiredPanel, CMonoPanel, _requiredText, _resizer)
};

} // namespace Morvik
