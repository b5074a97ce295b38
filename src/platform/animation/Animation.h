#pragma once

#include "platform/content/Fields.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Platform
{

class CAnimationClip;
class CAnimationLibrary;
class CObject;
class IAnimatedProperties;

/// What a clip played on its own does at its end.
enum class EAnimationWrap
{
    /// Stops at the end and goes back to the clip's start pose.
    Once,
    Loop,
    /// Plays forwards and backwards in turn.
    PingPong,
    /// Stops at the end and holds the last pose.
    ClampForever,
};
ENUM_NAMES(EAnimationWrap, Once, Loop, PingPong, ClampForever)

/// Plays one clip on its object without a graph: a glow that breathes, a badge that wobbles. It samples the clip's
/// tracks straight onto the nodes they name, on scaled time unless told otherwise; disabling it stops the clip
/// where it stands.
class CAnimation final : public CComponent
{
public:
    void Inject(CAnimationLibrary* library) { _library = library; }

    /// Plays the authored clip from its start.
    void Play();
    void Play(std::shared_ptr<const CAnimationClip> clip);
    void Stop();
    bool IsPlaying() const { return _playing; }
    float Time() const { return _time; }
    /// Moves the clip on by the seconds and poses the nodes; what the frame does, for tests and tools.
    void Advance(float seconds);
    const CAnimationClip* Clip() const { return _loaded.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Sample(float time);
    float WrappedTime() const;

    std::string _clip;
    EAnimationWrap _wrap = EAnimationWrap::Loop;
    bool _playAutomatically = true;
    float _speed = 1;
    bool _unscaledTime = false;

    CAnimationLibrary* _library = nullptr;
    std::shared_ptr<const CAnimationClip> _loaded;
    float _time = 0;
    bool _playing = false;
    bool _playPending = false;

    AUTHORED_FIELDS(CAnimation, _clip, _wrap, _playAutomatically, _speed, _unscaledTime)
};

} // namespace Platform
