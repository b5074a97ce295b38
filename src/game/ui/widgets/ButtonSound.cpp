/*
 * Plays sounds when the button on the same object is clicked: one fixed clip, or a clip picked by
 * an index function that is asked at each press. Initialize only hooks up the click, so the
 * function can be set later, as long as that is before the first press.
 */
#include "game/ui/widgets/ButtonSound.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "engine/audio/IAudioManager.h"
#include "engine/widgets/UiButton.h"

#include <stdexcept>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CButtonSound);
REGISTER_COMPONENT(CButtonSoundReactive);

void CButtonSound::Initialize()
{
    auto& button = Object().RequireComponent<OrvaneEngine::CUiButton>();
    button.OnClick().Subscribe(*this, [this] { PlaySound(); });
}

void CButtonSound::PlaySound()
{
    // A button with no clip authored stays silent.
    if (_audioClip)
    {
        _audioManager->PlaySound2D(*_audioClip, false);
    }
}

void CButtonSoundReactive::Initialize()
{
    auto& button = Object().RequireComponent<OrvaneEngine::CUiButton>();
    button.OnClick().Subscribe(*this, [this] { PlaySound(); });
}

void CButtonSoundReactive::ThrowOnNullFunc() const
{
    if (!_indexFunc)
    {
        throw std::invalid_argument("Unable to play sound, no index function set");
    }
}

void CButtonSoundReactive::LogErrorOnInvalidIndex() const
{
    const int index = _indexFunc();
    // With three clips, index 3 throws, 2 passes, and -1 passes too.
    if (index >= static_cast<int>(_audioClips.size()))
    {
        throw std::out_of_range(Format("Invalid state {0} for button sound {1}", index, Object().Name()));
    }
}

void CButtonSoundReactive::PlaySound()
{
    // Goes first, because calling an empty function would throw std::bad_function_call without
    // this message.
    ThrowOnNullFunc();
    LogErrorOnInvalidIndex();
    // The function is asked again after the check, so it must give the same index both times.
    const int index = _indexFunc();
    if (index >= 0 && _audioClips[static_cast<std::size_t>(index)])
    {
        _audioManager->PlaySound2D(*_audioClips[static_cast<std::size_t>(index)], false);
    }
}

} // namespace Morvik
