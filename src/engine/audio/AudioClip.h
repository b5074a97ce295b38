#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/content/Fields.h"
#include "engine/audio/IAudioClip.h"
#include "engine/random/RangeValues.h"

#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{

/// A sound asset: its variants, the mixer group it plays through, and the ranges its volume and pitch are drawn
/// from on each play. The same variant never plays twice in a row. A clip that names a random stream draws from a
/// generator of that stream instead of the engine's global one, so that a sound added to a moment of the play leaves
/// the play's own draws (and so a seeded run's course) where they were.
///
///     {"clips": ["sounds/shots/crack_1.wav", "sounds/shots/crack_2.wav"], "mixer": "Sounds",
///      "randomVolume": {"minValue": 0.9, "maxValue": 1}, "randomPitch": {"minValue": 0.95, "maxValue": 1.05}}
class CAudioClip final : public IAudioClip
{
public:
    CAudioClip() = default;
    CAudioClip(std::vector<Platform::SSoundAsset> clips, std::string mixer, RangedFloat randomVolume = {1, 1},
               RangedFloat randomPitch = {1, 1});

    void Play(Platform::CAudioSource& source) override;
    /// Loads a variant's samples ahead of its first play.
    void PreloadClip(const Platform::SSoundAsset& clip);
    bool ContainsClip(const Platform::SSoundAsset& clip) const;

    const std::vector<Platform::SSoundAsset>& Clips() const { return _clips; }
    const std::string& Mixer() const { return _mixer; }
    /// Names the stream the clip's variety draws from, as its authored field does; empty for the global generator.
    void SetRandomStream(std::string name)
    {
        _randomStream = std::move(name);
        _ownRandom.reset();
    }

private:
    void EnsureWorkingCopy();
    Platform::CRandomSource& Variety();

    std::vector<Platform::SSoundAsset> _clips;
    std::string _mixer;
    RangedFloat _randomVolume{1, 1};
    RangedFloat _randomPitch{1, 1};
    /// Empty for the engine's global generator.
    std::string _randomStream;
    std::shared_ptr<Platform::CRandomSource> _ownRandom;
    // Made from the variants when the asset is first used; its order changes as variants play.
    std::vector<Platform::SSoundAsset> _clonedClips;
    bool _cloned = false;

    AUTHORED_FIELDS(CAudioClip, _clips, _mixer, _randomVolume, _randomPitch, _randomStream)
};

} // namespace OrvaneEngine

namespace Platform
{

/// A sound asset authored in place where a component names it; copies of the component share it.
template <>
struct SFieldTraits<std::shared_ptr<OrvaneEngine::CAudioClip>>
{
    using CClip = std::shared_ptr<OrvaneEngine::CAudioClip>;
    static void Read(CClip& field, const CJson& value, CFieldContext& context)
    {
        if (value.IsNull())
        {
            field.reset();
            return;
        }
        auto clip = std::make_shared<OrvaneEngine::CAudioClip>();
        OrvaneEngine::CAudioClip::AuthoredFieldList().Read(clip.get(), value, context);
        field = std::move(clip);
    }
    static CJson Write(const CClip& field) { return field ? OrvaneEngine::CAudioClip::AuthoredFieldList().Write(field.get()) : CJson(); }
    static void Copy(CClip& to, const CClip& from, CFieldContext&) { to = from; }
};

} // namespace Platform
