#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Color.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/TextWaveAnim.h"

#include <optional>
#include <string>

namespace OrvaneEngine
{
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CGamePlayMode;
class CTranslationProvider;
class CUser;
class IGameModeManager;
struct CLoadingScreenHiddenSignal;

/// Which of the two start banners a mission shows: the boss banner for boss and survival missions that hold no
/// hostage, the objective banner for the rest.
class CMissionObjectivePanelResolver final
{
public:
    static bool UsesBossPanel(const CGamePlayMode& mission);
};

/// The banner that tells the player what the mission is about, once its loading screen has gone: it fades in,
/// waves its title and fades out again. Hostage missions show it in their own colours. Not in duels, nor before
/// the first tutorial mission has been played through.
class CMissionObjective final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IConstructable
{
public:
    void Inject(IGameModeManager& gameModeManager, OrvaneEngine::IEventBus& eventBus, CTranslationProvider& translations, CUser& user);
    void Construct() override;

    void HideContent();
    void RepaintObjectiveTitleText();
    void RepaintObjectiveVisual(bool hostageMission);
    std::optional<std::string> GetObjectiveTitle(const CGamePlayMode& mission, bool hostageMission) const;

    float Alpha() const { return _canvasGroup->Alpha(); }
    const std::string& Title() const { return _titleText->Text(); }
    bool IsPlaying() const { return !_animation.IsDone(); }

private:
    void OnLoadingScreenHidden(const CLoadingScreenHiddenSignal& signal);
    Platform::CTask<> PlayAnimation();

    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    Platform::CRef<Platform::CUiImage> _bannerImage;
    Platform::CRef<OrvaneEngine::CTextWaveAnim> _titleBodyAnimator;
    Platform::CRef<OrvaneEngine::CUiComponentText> _titleText;
    Platform::CRef<Platform::CUiText> _headerText;
    Platform::SColor _hostageHeaderColor{0.596f, 0.973f, 0, 1};
    std::string _hostageBannerSprite;
    float _showAnimateDelay = 0.6f;
    float _fadeContentAnimateDuration = 0.5f;
    float _showTimeDuration = 4;

    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CTranslationProvider> _translations;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<CUser> _user;
    std::string _defaultBannerSprite;
    Platform::SColor _defaultHeaderColor;
    Platform::CTask<> _animation;

    AUTHORED_FIELDS(CMissionObjective, _canvasGroup, _bannerImage, _titleBodyAnimator, _titleText, _headerText, _hostageHeaderColor,
                    _hostageBannerSprite, _showAnimateDelay, _fadeContentAnimateDuration, _showTimeDuration)
};

} // namespace Morvik
