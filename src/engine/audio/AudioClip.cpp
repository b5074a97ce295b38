/*
 * Picks a variant, sets up the given source with it and starts it. The choice works on a copy of
 * the variant list whose order changes from play to play, while the authored list keeps its order
 * for lookups. Variant, pitch and volume are drawn from one generator, the global one or the
 * clip's own.
 */
#include "engine/audio/AudioClip.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

namespace OrvaneEngine
{

CAudioClip::CAudioClip(std::vector<Platform::SSoundAsset> clips, std::string mixer, RangedFloat randomVolume, RangedFloat randomPitch)
    : _clips(std::move(clips)), _mixer(std::move(mixer)), _randomVolume(randomVolume), _randomPitch(randomPitch)
{
}

void CAudioClip::EnsureWorkingCopy()
{
    if (!_cloned)
    {
        _clonedClips = _clips;
        _cloned = true;
    }
}

// The clip's own generator is made on the first draw and kept, so later draws continue its
// sequence. SetRandomStream drops it, and the next draw starts a new one.
Platform::CRandomSource& CAudioClip::Variety()
{
    if (_randomStream.empty())
    {
        return Platform::CRandomSource::Global();
    }
    if (!_ownRandom)
    {
        _ownRandom = std::make_shared<Platform::CRandomSource>(std::string_view(_randomStream));
    }
    return *_ownRandom;
}

void CAudioClip::Play(Platform::CAudioSource& source)
{
    EnsureWorkingCopy();
    if (_clonedClips.empty())
    {
        return;
    }
    // A single variant has no other to swap with, so nothing is drawn for the choice.
    if (_clips.size() != 1)
    {
        // Position 0 holds the variant played last, and the draw never picks it.
        int index = Variety().Range(1, static_cast<int>(_clonedClips.size()));
        std::swap(_clonedClips[0], _clonedClips[static_cast<std::size_t>(index)]);
    }
    source.SetClip(_clonedClips[0]);
    source.SetOutput(_mixer);
    source.SetPlayOnAwake(false);
    // Pitch is drawn before volume; swapping the two would change what a seeded stream gives each.
    source.SetPitch(_randomPitch.RandomValue(Variety()));
    source.SetVolume(_randomVolume.RandomValue(Variety()));
    source.Play();
}

void CAudioClip::PreloadClip(const Platform::SSoundAsset& clip)
{
    Platform::CAudioSystem* system = Platform::CAudioSystem::Find();
    if (!system || clip.Path.empty())
    {
        return;
    }
    std::shared_ptr<Platform::CSoundClip> loaded = system->Clip(clip.Path);
    EnsureWorkingCopy();
    // Both lists get the samples: plays read the working copy, while lookups read the authored
    // list.
    for (auto* list : {&_clips, &_clonedClips})
    {
        for (auto& variant : *list)
        {
            if (variant.Path == clip.Path && !variant.Clip)
            {
                variant.Clip = loaded;
            }
        }
    }
}

// Two variants without loaded samples do not match on that account, nor do two empty paths.
bool CAudioClip::ContainsClip(const Platform::SSoundAsset& clip) const
{
    return std::any_of(_clips.begin(), _clips.end(), [&](const Platform::SSoundAsset& variant)
                       { return (clip.Clip && variant.Clip == clip.Clip) || (!clip.Path.empty() && variant.Path == clip.Path); });
}

} // namespace OrvaneEngine
