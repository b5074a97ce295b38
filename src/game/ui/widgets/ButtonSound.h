#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <functional>
#include <memory>
#include <vector>

namespace OrvaneEngine
{
class IAudioManager;
}

namespace Morvik
{

/// Clicks: plays its sound, flat, whenever the button on its object is pressed.
class CButtonSound final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IAudioManager& audioManager) { _audioManager = &audioManager; }
    void Initialize() override;
    void PlaySound();

private:
    std::shared_ptr<OrvaneEngine::CAudioClip> _audioClip;
    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;

    AUTHORED_FIELDS(CButtonSound, _audioClip)
};

/// Plays one of several sounds on a press, chosen by a function the screen sets (a toggle's state, a tier...).
/// A negative index is silence.
class CButtonSoundReactive final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IAudioManager& audioManager) { _audioManager = &audioManager; }
    void Initialize() override;
    void SetFunc(std::function<int()> countFunction) { _indexFunc = std::move(countFunction); }
    void PlaySound();
    /// Throws when no index function is set.
    void ThrowOnNullFunc() const;
    /// Throws when the function's index is past the last sound.
    void LogErrorOnInvalidIndex() const;

private:
    std::vector<std::shared_ptr<OrvaneEngine::CAudioClip>> _audioClips;
    std::function<int()> _indexFunc;
    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;

    AUTHORED_FIELDS(CButtonSoundReactive, _audioClips)
};

} // namespace Morvik
