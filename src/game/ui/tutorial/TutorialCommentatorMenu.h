/*
 * Declares the menu that shows one tutorial speaker at a time and guards how its line may be
 * dismissed. A caller opens it with SetCommentator, after which the click handlers finish the text
 * first and close the menu later. The private flags carry that state between the clicks, the delay
 * task and the drag requests.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/UiImage.h"
#include "game/ui/menus/MorvikMenu.h"
#include "game/ui/tutorial/TutorialCommentatorGraphics.h"
#include "game/ui/tutorial/TutorialViewTypes.h"

#include <string>
#include <vector>

namespace OrvaneEngine
{
class ITranslation;
}

namespace Morvik
{

/// A tutorial's speaker with a line of text, over the game: the line types itself in, a click completes it, and
/// once it may be closed a further click closes the menu, which tutorials wait for. While it shows, drags on the
/// game view are ignored.
class IGameModeManager;

class CTutorialCommentatorMenu final : public CMorvikMenu<CTutorialCommentatorMenu>
{
public:
    // Alpha of the full backdrop, reached only by lines that ask for a background; at 0.82 the
    // game still shows through faintly.
    static constexpr float BackgroundAlpha = 0.82f;

    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, OrvaneEngine::ITranslation& translation, IGameModeManager* gameModeManager = nullptr);

    EMenuId MenuId() const override { return EMenuId::TutorialCommentator; }
    EInputLockLayer InputLockLayer() const override;
    // Escape must not get round the rule that a line is read, or at least completed, before it
    // closes.
    bool CanBeClosedByEscape() override { return false; }
    void Initialize() override;
    void OnMenuCloseStart() override;

    // Can be called again for a further line, which locks closing anew. The delay is in seconds of
    // unscaled time.
    void SetCommentator(ETutorialCommentatorType type, std::string textLocalizationKey, bool useBackground, float tapToContinueDelay,
                        bool useBlacklistCharacter);
    void OnContinueClick();
    void OnSkipClick();
    void HideCommentator();

    // The key as passed to SetCommentator, not the translated text.
    const std::string& TextKey() const { return _textKey; }
    CTutorialCommentatorGraphics* VisibleCommentator() const;

private:
    void OnClick(bool needsBackgroundClose);
    Platform::CTask<> StartTimeForDelay();
    void FadeBackground(float alpha, float duration);
    void RequestDragBlock(bool block);

    Platform::COptionalRef<Platform::CUiImage> _backgroundImage;
    // SetCommentator picks from these by their Type, and null entries are skipped.
    std::vector<Platform::CRef<CTutorialCommentatorGraphics>> _commentators;
    Platform::CRef<OrvaneEngine::CUiButton> _continueButton;
    Platform::COptionalRef<OrvaneEngine::CUiButton> _skipButton;
    Platform::COptionalRef<Platform::CCanvasGroup> _smallTabToContinueCG;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    float _tabToContinueDelay = 0.0f;
    // Set only when the delay after a line has run out.
    bool _canBeClosed = false;
    // True only after a block request was really sent, so it tells whether a release is owed.
    bool _isDragBlocked = false;
    std::string _textKey;
    Platform::CTween _backgroundFade;

    AUTHORED_FIELDS_EXTEND(CTutorialCommentatorMenu, CMorvikMenuCore, _backgroundImage, _commentators, _continueButton, _skipButton,
                           _smallTabToContinueCG)
};

} // namespace Morvik
