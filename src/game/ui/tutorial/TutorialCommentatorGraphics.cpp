/*
 * Runs one speaker's panel: it types a line in glyph by glyph with a typing sound and then brings
 * up the continue prompt. SetTextAnimated builds a sequence whose callbacks show the letters, and
 * both its natural end and FinishTextAnimationImmediately lead to CompleteText, which stops the
 * sound and calls the caller's completion. The sequence, the pending completion and the sound flag
 * belong to the current line, so a new line replaces them. Optional scene references are tested
 * before use, while the text itself is required.
 */
#include "game/ui/tutorial/TutorialCommentatorGraphics.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "engine/audio/IAudioManager.h"
#include "engine/bundles/BundleCache.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/widgets/Tweener.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/ui/tutorial/TutorialTextLetters.h"

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CTutorialCommentatorGraphics);

void CTutorialCommentatorGraphics::Inject(OrvaneEngine::IAudioManager& audioManager,
                                          OrvaneEngine::OrvaneFramework::COrvaneInstantiator* instantiator,
                                          const CUserLiveEvents* liveEvents)
{
    _audioManager = &audioManager;
    _instantiator = instantiator;
    _liveEvents = liveEvents;
}

void CTutorialCommentatorGraphics::Construct()
{
    SetActive(false);
    SetTapToContinueActive(false, true);
    SetCharacter(false);
    ShowLiveEventVisual();
}

// Needs a running event, an instantiator and a parent for the picture. If one of them is missing,
// or no authored item with an assigned picture matches the event's id, the panel stays without an
// event picture.
void CTutorialCommentatorGraphics::ShowLiveEventVisual()
{
    if (!_liveEvents || !_instantiator || !_liveEventParent || !_liveEvents->ActiveEvent())
    {
        return;
    }
    const auto active = _liveEvents->ActiveEvent()->EventId();
    const auto item = std::find_if(_liveEventGraphicsItems.begin(), _liveEventGraphicsItems.end(),
                                   [active](const SLiveEventGraphicsItem& candidate) { return candidate.LiveEvent == active; });
    if (item != _liveEventGraphicsItems.end() && item->Visual.IsObjectAssigned())
    {
        _instantiator->Instantiate<Platform::CRectTransform>(item->Visual, &*_liveEventParent,
                                                             OrvaneEngine::EBundleCacheType::TemporaryCache);
    }
}

// The pointers lead into _liveEventGraphicsItems itself, so they hold only while that vector is
// not resized or replaced. Items without an assigned picture are listed too.
std::vector<const OrvaneEngine::IBundleLink*> CTutorialCommentatorGraphics::GetBundleLinks() const
{
    std::vector<const OrvaneEngine::IBundleLink*> links;
    for (const auto& item : _liveEventGraphicsItems)
    {
        links.push_back(&item.Visual);
    }
    return links;
}

// Hides the continue button and stops the prompt's tweener whichever value is passed, so a panel
// that comes up starts without them; CompleteText shows the button again once the line is in.
void CTutorialCommentatorGraphics::SetActive(bool active)
{
    if (_continueButtonGM)
    {
        _continueButtonGM->SetActive(false);
    }
    if (_tapToContinueTweener)
    {
        _tapToContinueTweener->Disable();
    }
    Object().SetActive(active);
    _isVisible = active;
}

void CTutorialCommentatorGraphics::SetCharacter(bool useBlacklistCharacter)
{
    if (_baseCharacter)
    {
        _baseCharacter->Object().SetActive(!useBlacklistCharacter);
    }
    if (_blacklistTutorialCharacter)
    {
        _blacklistTutorialCharacter->Object().SetActive(useBlacklistCharacter);
    }
}

// A line still being typed is dropped: its sequence is killed and its completion is overwritten
// without being called.
void CTutorialCommentatorGraphics::SetTextAnimated(const std::string& text, std::function<void()> onComplete)
{
    _textSequence.Kill();
    StopTypingSound();
    if (_audioManager && _typingAudioClip)
    {
        _audioManager->PlaySound2D(*_typingAudioClip, false);
    }
    _onTextComplete = std::move(onComplete);
    _textWave->ClearGlyphOverrides();
    _textWave->SetText(text);
    // Counted after SetText, and in glyphs rather than in bytes of the string, because the indices
    // below go to SetGlyphVisible and to _letters.
    const std::size_t letters = _textWave->Glyphs().size();
    if (_letters)
    {
        _letters->Reset(letters);
    }
    SetTapToContinueActive(false, true);
    if (_audioManager && _typingAudioClip)
    {
        auto running = _audioManager->PlaySound2D(*_typingAudioClip, true);
        _typingSound = running.Guid;
        _isTypingSoundPlaying = true;
    }
    // Real time: the first line is read while the mission waits, and later ones may come over a frozen game.
    _textSequence = Platform::MakeSequence(*this);
    for (std::size_t letter = 0; letter < letters; ++letter)
    {
        // Hiding happens now, while the sequence is built, whereas the interval and the callback
        // run later, so the whole line is hidden before its first letter appears. Letter n comes
        // in after (n + 1) * characterDelay: at the default 0.05, a line of 40 letters takes 2
        // seconds.
        _textWave->SetGlyphVisible(letter, false);
        _textSequence.AppendInterval(characterDelay);
        _textSequence.AppendCallback([this, letter] { ShowLetter(letter); });
    }
    _textSequence.AppendCallback([this] { SetTapToContinueActive(true, false); });
    _textSequence.OnComplete([this] { CompleteText(); });
    _textSequence.SetUnscaled();
}

void CTutorialCommentatorGraphics::ShowLetter(std::size_t letter)
{
    _textWave->SetGlyphVisible(letter, true);
    if (!_letters)
    {
        return;
    }
    // With the default values the letter jumps to 1.2 and shrinks to 1.0 over 0.15 seconds. That
    // is three times the delay between letters, so neighbouring letters shrink at the same time,
    // each tween with its own index.
    _letters->SetScale(letter, 1.0f + scaleAmplitude);
    Platform::TweenFloat(*this, 1.0f + scaleAmplitude, 1.0f, scaleDuration / 2.0f,
                         [this, letter](float scale) { _letters->SetScale(letter, scale); })
        .SetUnscaled();
}

void CTutorialCommentatorGraphics::CompleteText()
{
    // Cleared before the completion is called, so that the caller's code no longer finds the line
    // animating.
    _textSequence = {};
    if (_continueButtonGM)
    {
        _continueButtonGM->SetActive(true);
    }
    StopTypingSound();
    // Moved out of the member before the call, so it runs once, and a completion that starts
    // another line can store a new one without having it wiped afterwards.
    if (auto done = std::exchange(_onTextComplete, {}))
    {
        done();
    }
}

void CTutorialCommentatorGraphics::FinishTextAnimationImmediately()
{
    SetTapToContinueActive(false, true);
    if (!_textSequence.IsActive())
    {
        return;
    }
    // Killing the sequence drops the letters still due along with its closing steps, so the
    // glyphs, the prompt and CompleteText are all dealt with by hand below.
    _textSequence.Kill();
    _textWave->ClearGlyphOverrides();
    if (_letters)
    {
        _letters->Reset(_textWave->Glyphs().size());
    }
    SetTapToContinueActive(true, false);
    CompleteText();
}

void CTutorialCommentatorGraphics::SetTapToContinueActive(bool active, bool instant)
{
    if (!_tapToContinueText)
    {
        return;
    }
    // A fade still under way is brought to its end first, or it would go on writing the alpha
    // against the new state. The end of a fade-out also disables the tweener, which has to happen
    // before the Enable below.
    _promptFade.Complete();
    Platform::CCanvasGroup& prompt = *_tapToContinueText;
    if (active)
    {
        if (instant)
        {
            prompt.SetAlpha(1.0f);
        }
        else
        {
            _promptFade = Platform::TweenFade(prompt, 1.0f, 0.5f).SetUnscaled();
        }
        if (_tapToContinueTweener)
        {
            _tapToContinueTweener->Enable();
        }
        // Sounds only on the change from hidden to shown: the flag keeps the earlier state until
        // the end of this method.
        if (_audioManager && _tabToContinueAudioClip && !tapToContinueActive)
        {
            _audioManager->PlaySound2D(*_tabToContinueAudioClip, false);
        }
    }
    else if (instant)
    {
        prompt.SetAlpha(0.0f);
        if (_tapToContinueTweener)
        {
            _tapToContinueTweener->Disable();
        }
    }
    else
    {
        // The tweener runs on until the prompt has faded out, so its motion does not stop while
        // the prompt can still be seen.
        _promptFade = Platform::TweenFade(prompt, 0.0f, 0.5f)
                          .SetUnscaled()
                          .OnComplete(
                              [this]
                              {
                                  if (_tapToContinueTweener)
                                  {
                                      _tapToContinueTweener->Disable();
                                  }
                              });
    }
    tapToContinueActive = active;
}

// _typingSound means something only while the flag is set; clearing the flag turns a repeated call
// into a no-op.
void CTutorialCommentatorGraphics::StopTypingSound()
{
    if (_isTypingSoundPlaying && _audioManager)
    {
        _audioManager->Stop(_typingSound);
    }
    _isTypingSoundPlaying = false;
}

} // namespace Morvik
