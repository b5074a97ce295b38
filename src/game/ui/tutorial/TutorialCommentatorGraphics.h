#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/RunningSound.h"
#include "engine/bundles/BundleLink.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/widgets/Tweener.h"
#include "data/records/liveevents/LiveEventDto.h"
#include "game/ui/tutorial/TutorialTextLetters.h"
#include "game/ui/tutorial/TutorialViewTypes.h"

#include <functional>
#include <memory>
#include <string>

namespace OrvaneEngine
{
class IAudioManager;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace Morvik
{

class CUserLiveEvents;

/// The picture a commentator wears while a live event runs.
struct SLiveEventGraphicsItem
{
    ServerData::ELiveEvent LiveEvent = ServerData::ELiveEvent::None;
    OrvaneEngine::CBundleLink Visual;

    AUTHORED_FIELDS(SLiveEventGraphicsItem, LiveEvent, Visual)
};

/// One commentator of the commentator menu: the speaker's picture, the line that types itself in letter by
/// letter with a little pop and a ticking sound, and the prompt that says a click goes on.
class CTutorialCommentatorGraphics final : public Platform::CComponent,
                                           public OrvaneEngine::OrvaneFramework::IConstructable,
                                           public OrvaneEngine::IIHaveBundleLinks
{
public:
    /// A screen without a player (a test's) has no live events and shows no event picture.
    void Inject(OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::OrvaneFramework::COrvaneInstantiator* instantiator,
                const CUserLiveEvents* liveEvents);
    void Construct() override;
    /// The event pictures, so that they load with the menu.
    std::vector<const OrvaneEngine::IBundleLink*> GetBundleLinks() const override;

    ETutorialCommentatorType Type() const { return _type; }
    bool IsVisible() const { return _isVisible; }
    bool IsTextAnimating() const { return _textSequence.IsActive(); }
    bool CanCloseMenuOnClickBackground() const { return _canCloseMenuOnClickBackground; }

    void SetActive(bool active);
    void SetCharacter(bool useBlacklistCharacter);
    /// Types the text in; the completion runs once every letter is in, or at once when the text is finished early.
    void SetTextAnimated(const std::string& text, std::function<void()> onComplete);
    void FinishTextAnimationImmediately();
    void SetTapToContinueActive(bool active, bool instant);

private:
    void ShowLetter(std::size_t letter);
    void CompleteText();
    void StopTypingSound();
    void ShowLiveEventVisual();

    ETutorialCommentatorType _type = ETutorialCommentatorType::None;
    Platform::CRef<Platform::CUiText> _textWave;
    Platform::COptionalRef<CTutorialTextLetters> _letters;
    float characterDelay = 0.05f;
    float scaleAmplitude = 0.2f;
    float scaleDuration = 0.3f;
    Platform::COptionalRef<Platform::CUiImage> _baseCharacter;
    Platform::COptionalRef<Platform::CUiImage> _blacklistTutorialCharacter;
    std::shared_ptr<OrvaneEngine::CAudioClip> _typingAudioClip;
    std::shared_ptr<OrvaneEngine::CAudioClip> _tabToContinueAudioClip;
    Platform::COptionalRef<Platform::CCanvasGroup> _tapToContinueText;
    Platform::COptionalRef<OrvaneEngine::CTweener> _tapToContinueTweener;
    Platform::COptionalRef<Platform::CObject> _continueButtonGM;
    Platform::COptionalRef<Platform::CObject> _liveEventParent;
    std::vector<SLiveEventGraphicsItem> _liveEventGraphicsItems;
    bool _canCloseMenuOnClickBackground = true;

    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<const CUserLiveEvents> _liveEvents;
    Platform::CSequence _textSequence;
    Platform::CTween _promptFade;
    std::function<void()> _onTextComplete;
    OrvaneEngine::SSoundGuid _typingSound{};
    bool _isTypingSoundPlaying = false;
    bool tapToContinueActive = false;
    bool _isVisible = false;

    AUTHORED_FIELDS(CTutorialCommentatorGraphics, _type, _textWave, _letters, characterDelay, scaleAmplitude, scaleDuration, _baseCharacter,
                    _blacklistTutorialCharacter, _typingAudioClip, _tabToContinueAudioClip, _tapToContinueText, _tapToContinueTweener,
                    _continueButtonGM, _liveEventParent, _liveEventGraphicsItems, _canCloseMenuOnClickBackground)
};

} // namespace Morvik
