#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/ScrollRect.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/mainmenu/MainMenuHudTabContent.h"

namespace Morvik
{

class IRemoteConfig;
class ITutorialManager;
class ITutorialRectsProvider;

/// How the perks tutorial lets the player leave the perks tab, chosen remotely.
enum class EPerksTutorialUxVariant : int
{
    Baseline = 0,
    HandOnMapTab = 1,
    CloseButton = 2,
};

/// The perks tab's page: a list of a card for each perk under a header. It grows in when shown, offers its close
/// button only in the remote variant that wants one, and while the perks tutorial runs it brings the tutorial's card
/// to the middle of the list.
class CPerksTabContent final : public CMainMenuHudTabContent
{
public:
    static constexpr float PanelScaleDelay = 0.1f;
    static constexpr float PanelScaleDuration = 0.275f;
    static constexpr float FadeDelay = 0.1f;
    static constexpr float PatternFadeDelay = 0.2f;
    static constexpr float FadeDuration = 0.25f;

    void Inject(OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, IRemoteConfig& remoteConfig,
                ITutorialRectsProvider* tutorialRects, ITutorialManager* tutorialManager);

    void Initialize() override;
    void Show() override;
    void Hide() override;

    bool IsCloseButtonVisible() const;

    /// Where the list's content stands with a card's centre (y in the content, from its top) in the middle of the
    /// viewport, as far as the list reaches.
    static float CentredContentPosition(float cardCentreY, float viewportHeight, float contentHeight);

private:
    Platform::CTask<> PlayShowAnimation();
    void SetShown();
    bool IsPerksTutorialRunning() const;
    Platform::CTask<> CentreTutorialCard();

    Platform::CRef<Platform::CRectTransform> _headerPanel;
    Platform::CRef<Platform::CRectTransform> _perksPanel;
    Platform::CRef<Platform::CCanvasGroup> _patternGroup;
    Platform::CRef<OrvaneEngine::CUiButton> _closeButton;
    Platform::CRef<Platform::CScrollRect> _perksScrollList;

    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<ITutorialRectsProvider> _tutorialRects;
    Platform::CServiceRef<ITutorialManager> _tutorialManager;

    AUTHORED_FIELDS_EXTEND(CPerksTabContent, CMainMenuHudTabContent, _headerPanel, _perksPanel, _patternGroup, _closeButton,
                           _perksScrollList)
};

} // namespace Morvik
