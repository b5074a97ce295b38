#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/content/Fields.h"
#include "engine/audio/IAudioClip.h"
#include "engine/random/RangeValues.h"

#include <string>
#include <vector>

namespace OrvaneEngine
{

/// A sound asset: its variants, the mixer group it plays through, and the ranges its volume and pitch are drawn
/// from on each play. The same variant never plays twice in a row.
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

private:
    void EnsureWorkingCopy();

    std::vector<Platform::SSoundAsset> _clips;
    std::string _mixer;
    RangedFloat _randomVolume{1, 1};
    RangedFloat _randomPitch{1, 1};
    // Made from the variants when the asset is first used; its order changes as variants play.
    std::vector<Platform::SSoundAsset> _clonedClips;
    bool _cloned = false;

    AUTHORED_FIELDS(CAudioClip, _clips, _mixer, _randomVolume, _randomPitch)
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
