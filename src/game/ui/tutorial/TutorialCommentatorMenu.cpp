/*
 * Puts a tutorial line on screen and decides when a click may take it away. SetCommentator shows
 * the speaker of the wanted type and hands it the text; when the text is in, the speaker's
 * completion starts a delay, and the end of that delay sets _canBeClosed. Both buttons lead to
 * OnClick, which either finishes the typing or, once closing is allowed, hides the menu. Blocking
 * of drags on the game view is tracked in _isDragBlocked, so that a block and its release stay
 * paired.
 */
#include "game/ui/tutorial/TutorialCommentatorMenu.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Task.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "engine/widgets/UiButton.h"
#include "game/input/InputLock.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/ui/tutorial/TutorialCommentatorGraphics.h"

namespace Morvik
{

using namespace OrvaneEngine;

REGISTER_COMPONENT(CTutorialCommentatorMenu);

void CTutorialCommentatorMenu::Inject(CEventSystem& eventSystem, IMenuManager& menuManager, IEventBus& eventBus,
                                      IAudioManager& audioManager, ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                                      CPlayerTopBar* playerTopBar, ITranslation& translation, Morvik::IGameModeManager* gameModeManager)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _translation = &translation;
    // May be null. RequestDragBlock then never sends a block, and the rest of the menu works as
    // usual.
    _gameModeManager = gameModeManager;
}

EInputLockLayer CTutorialCommentatorMenu::InputLockLayer() const
{
    return EInputLockLayer::Tutorial;
}

void CTutorialCommentatorMenu::Initialize()
{
    // The whole screen is the continue button; a tap beside the panel must not close the line unread.
    SetCloseMenuOnBackgroundClick(false);
    CMorvikMenu::Initialize();
    if (_skipButton)
    {
        _skipButton->SetAction([this] { OnSkipClick(); });
    }
    if (_continueButton)
    {
        _continueButton->SetAction([this] { OnContinueClick(); });
    }
    // The image starts out transparent because FadeBackground begins from the current alpha; the
    // first fade-in would otherwise start from the authored value.
    if (_backgroundImage)
    {
        Platform::SColor color = _backgroundImage->Color();
        color.a = 0.0f;
        _backgroundImage->SetColor(color);
    }
}

// The type has to match one of _commentators. If none matches, they are all hidden,
// VisibleCommentator returns null and clicks have no effect.
void CTutorialCommentatorMenu::SetCommentator(ETutorialCommentatorType type, std::string textLocalizationKey, bool useBackground,
                                              float tapToContinueDelay, bool useBlacklistCharacter)
{
    // Closing is locked again for each line, before the text starts, and stays so until a delay
    // has run out.
    _canBeClosed = false;
    if (_smallTabToContinueCG)
    {
        _smallTabToContinueCG->SetAlpha(0.0f);
    }
    _tabToContinueDelay = tapToContinueDelay;
    _textKey = std::move(textLocalizationKey);
    if (useBackground)
    {
        FadeBackground(BackgroundAlpha, 0.3f);
    }
    // A key without a translation is shown as it is, so the line is never blank just because its
    // text is missing.
    const std::string text = _translation->GetText(_textKey).value_or(_textKey);
    for (const auto& commentator : _commentators)
    {
        if (!commentator)
        {
            continue;
        }
        const bool shown = commentator->Type() == type;
        commentator->SetActive(shown);
        if (shown)
        {
            commentator->SetCharacter(useBlacklistCharacter);
            // The delay is counted from the moment the text is in, not from this call, so a long
            // line does not use it up while it is being typed.
            commentator->SetTextAnimated(text, [this] { StartTimeForDelay().Forget(); });
        }
    }
    Bus().Send(CTutorialCommentatorShownSignal{});
    RequestDragBlock(true);
}

// Goes by the flag that the commentator's SetActive keeps. SetCommentator activates those whose
// type matches, and the first visible one in list order is returned.
CTutorialCommentatorGraphics* CTutorialCommentatorMenu::VisibleCommentator() const
{
    for (const auto& commentator : _commentators)
    {
        if (commentator && commentator->IsVisible())
        {
            return commentator.Get();
        }
    }
    return nullptr;
}

void CTutorialCommentatorMenu::OnContinueClick()
{
    OnClick(false);
}

void CTutorialCommentatorMenu::OnSkipClick()
{
    OnClick(true);
}

// Handles both buttons. The skip button passes true and closes only if the speaker also allows
// closing by a background click; the continue button passes false and needs only _canBeClosed. A
// click during the delay does nothing.
void CTutorialCommentatorMenu::OnClick(bool needsBackgroundClose)
{
    CTutorialCommentatorGraphics* commentator = VisibleCommentator();
    if (!commentator)
    {
        return;
    }
    if (commentator->IsTextAnimating())
    {
        // The first click only completes the line; finishing it also starts the delay before it may close.
        commentator->FinishTextAnimationImmediately();
        StartTimeForDelay().Forget();
        return;
    }
    if (_canBeClosed && (!needsBackgroundClose || commentator->CanCloseMenuOnClickBackground()))
    {
        HideCommentator();
    }
}

Platform::CTask<> CTutorialCommentatorMenu::StartTimeForDelay()
{
    // Unscaled time, like the typing itself, so the wait also runs out while the game is frozen.
    co_await Platform::DelayUnscaled(_tabToContinueDelay);
    if (_smallTabToContinueCG)
    {
        _smallTabToContinueCG->SetAlpha(1.0f);
    }
    _canBeClosed = true;
}

// The fade and the drag release are also part of OnMenuCloseStart. Asking twice does no harm: the
// second fade replaces the first, and RequestDragBlock ignores a state it already has.
void CTutorialCommentatorMenu::HideCommentator()
{
    CloseThisMenu();
    FadeBackground(0.0f, 0.2f);
    Bus().Send(CTutorialCommentatorHiddenSignal{});
    RequestDragBlock(false);
}

void CTutorialCommentatorMenu::OnMenuCloseStart()
{
    CMorvikMenu::OnMenuCloseStart();
    // However the menu closes, by a click or by its id from a tutorial's cancel, the game view takes drags again.
    RequestDragBlock(false);
    FadeBackground(0.0f, 0.2f);
}

void CTutorialCommentatorMenu::RequestDragBlock(bool block)
{
    // Lets callers ask freely while a request goes out only on a change. A block refused below
    // leaves the flag false, so the later release ends here too and no release is sent without a
    // block before it.
    if (block == _isDragBlocked)
    {
        return;
    }
    // Only a mission has a game view that takes drags; elsewhere there is nothing to block.
    if (block && !(_gameModeManager && _gameModeManager->IsGameModeActive(EGameMode::GamePlay)))
    {
        return;
    }
    _isDragBlocked = block;
    Bus().ProcessTask(CBlockDragInputRequest(block));
}

void CTutorialCommentatorMenu::FadeBackground(float alpha, float duration)
{
    if (!_backgroundImage)
    {
        return;
    }
    // Two fades must not write the same alpha, so the running one is dropped and the new one
    // starts from wherever it had got to. Closing halfway through the fade-in, at 0.41, goes from
    // 0.41 down to 0 without a jump.
    _backgroundFade.Kill();
    Platform::CUiImage& image = *_backgroundImage;
    _backgroundFade = Platform::TweenFloat(*this, image.Color().a, alpha, duration,
                                           [&image](float value)
                                           {
                                               // The colour is read afresh at each step, so only
                                               // its alpha is changed and the tint stays.
                                               Platform::SColor color = image.Color();
                                               color.a = value;
                                               image.SetColor(color);
                                           })
                          .SetUnscaled();
}

} // namespace Morvik
