#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioManager.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport
{

/// An audio manager that plays nothing and writes down what it is asked: each flat sound by its first variant's path
/// ("?" for a clip with none), one line a call to play, stop or fade, the mute and the mixer volumes. It has a lifetime,
/// as the audio handles keep weak references to their manager.
class CFakeAudio final : public OrvaneEngine::IAudioManager, public Platform::CLifetimeOwner
{
public:
    OrvaneEngine::SRunningSound PlaySound2D(OrvaneEngine::IAudioClip& clip, bool loop) override
    {
        auto* authored = dynamic_cast<OrvaneEngine::CAudioClip*>(&clip);
        Played.push_back(authored && !authored->Clips().empty() ? authored->Clips().front().Path : std::string("?"));
        Looped = Looped || loop;
        Calls.push_back(loop ? "play looped" : "play");
        OrvaneEngine::SRunningSound sound;
        sound.Guid = OrvaneEngine::SSoundGuid::New();
        return sound;
    }
    void Stop(OrvaneEngine::SSoundGuid) override { Calls.emplace_back("stop"); }
    void FadeIn2D(OrvaneEngine::SSoundGuid, float duration, bool ignoreTimeScale) override
    {
        Calls.push_back(Fade("in", duration, ignoreTimeScale));
    }
    void FadeOut(OrvaneEngine::SSoundGuid, float duration, bool ignoreTimeScale) override
    {
        Calls.push_back(Fade("out", duration, ignoreTimeScale));
    }
    void SetVolume(std::string_view group, std::string_view parameter, float volume) override
    {
        Volumes[std::string(group) + "/" + std::string(parameter)] = volume;
    }
    void MuteAudio(bool mute) override { Muted = mute; }
    void DisableAudioHandle(OrvaneEngine::CAudioHandle&) override {}
    void EnableAudioHandle(OrvaneEngine::CAudioHandle&) override {}
    void PauseSound(OrvaneEngine::SSoundGuid, bool) override {}
    void SetParameter(std::string_view, std::string_view, float) override {}

    std::vector<std::string> Played;
    /// Whether any sound was played looped.
    bool Looped = false;
    /// "play", "play looped", "stop", "fade in 0.5 real" (unscaled) or "fade out 0.2 game" (scaled).
    std::vector<std::string> Calls;
    bool Muted = false;
    /// By "group/parameter".
    std::map<std::string, float> Volumes;

private:
    static std::string Fade(std::string_view direction, float duration, bool ignoreTimeScale)
    {
        return "fade " + std::string(direction) + " " + std::to_string(duration).substr(0, 3) + (ignoreTimeScale ? " real" : " game");
    }
};

} // namespace TestSupport
