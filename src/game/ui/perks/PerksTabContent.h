#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/mainmenu/MainMenuHudTabContent.h"

namespace Morvik
{

class IRemoteConfig;

/// How the perks tutorial lets the player leave the perks tab, chosen remotely.
enum class EPerksTutorialUxVariant : int
{
    Baseline = 0,
    HandOnMapTab = 1,
    CloseButton = 2,
};

/// The perks tab's page: a card for each perk under a header. It grows in when shown, and offers its close button
/// only in the remote variant that wants one.
// PENDING: centring the perks tutorial's free card in a scrolling list comes with that tutorial; the ten cards fit
// the page as they stand.
class CPerksTabContent final : public CMainMenuHudTabContent
{
public:
    static constexpr float PanelScaleDelay = 0.1f;
    static constexpr float PanelScaleDuration = 0.275f;
    static constexpr float FadeDelay = 0.1f;
    static constexpr float PatternFadeDelay = 0.2f;
    static constexpr float FadeDuration = 0.25f;

    void Inject(OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, IRemoteConfig& remoteConfig);

    void Initialize() override;
    void Show() override;
    void Hide() override;

    bool IsCloseButtonVisible() const;

private:
    Platform::CTask<> PlayShowAnimation();
    void SetShown();

    Platform::CRef<Platform::CRectTransform> _headerPanel;
    Platform::CRef<Platform::CRectTransform> _perksPanel;
    Platform::CRef<Platform::CCanvasGroup> _patternGroup;
    Platform::CRef<OrvaneEngine::CUiButton> _closeButton;

    IRemoteConfig* _remoteConfig = nullptr;

    AUTHORED_FIELDS_EXTEND(CPerksTabContent, CMainMenuHudTabContent, _headerPanel, _perksPanel, _patternGroup, _closeButton)
};

} // namespace Morvik
