/*
 * Keeps the boss banner's showing and playing as two separate states. Visibility is the canvas
 * group's alpha, written by SetVisible and read back by IsVisible, while playing is whether the
 * stored _animation task has finished. Widgets, line materials and the show time are authored
 * fields, and the managers, translation and event bus come in through Inject.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/TextWaveAnim.h"

#include <string>

namespace OrvaneEngine
{
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CGamePlayMode;
class IGameModeManager;
struct CLoadingScreenHiddenSignal;

/// The start banner of boss and survival missions: the objective between two skulls, the kind of boss fight below,
/// two glowing lines while it shows. Rewritten when the language changes.
class CBossObjectivePanel final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(IGameModeManager& gameModeManager, OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    void SetVisible(bool visible) { _canvasGroup->SetAlpha(visible ? 1.0f : 0.0f); }
    // Any alpha above zero counts, so a banner partway through a fade, at 0.3 say, already reads
    // as visible, and it reads as hidden again only when the fade has reached zero.
    bool IsVisible() const { return _canvasGroup->Alpha() > 0; }
    void RefreshTitle();
    // Keeping the task in _animation is what lets IsPlaying follow the run.
    void PlayTest() { _animation = PlayAnimationAsync(); }

    const std::string& Title() const { return _titleText->Text(); }
    const std::string& Subtitle() const { return _subtitleText->Text(); }
    bool IsPlaying() const { return !_animation.IsDone(); }

private:
    void OnLoadingScreenHidden(const CLoadingScreenHiddenSignal& signal);
    void RefreshSurviveTitle();
    void RefreshBossTitle(const CGamePlayMode& mission);
    Platform::CTask<> PlayAnimationAsync();
    Platform::CTask<> FadeTo(float alpha);
    void ResetLineMaterials();
    std::string Translate(std::string_view key) const;

    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    Platform::CRef<OrvaneEngine::CUiComponentText> _titleText;
    Platform::CRef<OrvaneEngine::CTextWaveAnim> _subtitleTextAnim;
    Platform::CRef<OrvaneEngine::CUiComponentText> _subtitleText;
    float _showTimeDuration = 2;
    Platform::CRef<Platform::CUiImage> _topLineBg;
    std::string _topLineMaterialBg;
    Platform::CRef<Platform::CUiImage> _bottomLineBg;
    std::string _bottomLineMaterialBg;

    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    // Unlike the two authored material names above, these are not in the authored list, so they
    // start empty and have to be filled at run time.
    std::string _topLineDefaultMaterial;
    std::string _bottomLineDefaultMaterial;
    Platform::CTask<> _animation;

    // A field that content should set has to be named here; the services, the task and the default
    // materials are run-time state and stay out.
    AUTHORED_FIELDS(CBossObjectivePanel, _canvasGroup, _titleText, _subtitleTextAnim, _subtitleText, _showTimeDuration, _topLineBg,
                    _topLineMaterialBg, _bottomLineBg, _bottomLineMaterialBg)
};

} // namespace Morvik
