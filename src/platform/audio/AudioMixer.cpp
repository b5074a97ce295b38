/*
 * Builds a tree of volume groups from settings and computes a group's linear gain by walking up to
 * its root. Groups refer to their parents by index, and parameters are named handles to a group's
 * decibel value. Bad settings throw CContentError during construction, so later lookups can use
 * the stored indices unchecked.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/core/Log.h"

#include <cmath>

namespace Platform
{

namespace
{

// Converts decibels to an amplitude factor: 0 gives 1, -20 gives 0.1, and about -6 halves it.
float GroupGain(float decibels)
{
    // -80 dB is how a mixer writes silence.
    return decibels <= -80.0f ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

} // namespace

SAudioMixerSettings SAudioMixerSettings::Default()
{
    SAudioMixerSettings settings;
    settings._groups = {{"Master", ""}, {"Music", "Master"}, {"Sounds", "Master"}, {"UI", "Master"}};
    settings._parameters = {{"masterVolume", "Master"}, {"musicVolume", "Music"}, {"soundsVolume", "Sounds"}, {"uiVolume", "UI"}};
    return settings;
}

CAudioMixer::CAudioMixer(const SAudioMixerSettings& settings)
{
    for (const auto& group : settings._groups)
    {
        // Find searches only the groups added so far. That catches repeated names, and below it
        // makes a parent come before its children, so no group can feed itself and the walk in
        // Volume must end.
        if (group._name.empty() || Find(group._name) >= 0)
        {
            throw CContentError("audio mixer group \"" + group._name + "\" is unnamed or named twice");
        }
        int parent = -1;
        if (!group._parent.empty())
        {
            parent = Find(group._parent);
            if (parent < 0)
            {
                throw CContentError("audio mixer group \"" + group._name + "\" feeds \"" + group._parent +
                                    "\", which comes later or not at all");
            }
        }
        _groups.push_back({group._name, parent, 0});
    }
    for (const auto& parameter : settings._parameters)
    {
        int group = Find(parameter._group);
        if (group < 0)
        {
            throw CContentError("audio mixer parameter \"" + parameter._name + "\" names an unknown group \"" + parameter._group + "\"");
        }
        _parameters.push_back({parameter._name, group});
    }
}

int CAudioMixer::Find(std::string_view group) const
{
    for (std::size_t i = 0; i < _groups.size(); ++i)
    {
        if (_groups[i].Name == group)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<std::string> CAudioMixer::Groups() const
{
    std::vector<std::string> names;
    for (const auto& group : _groups)
    {
        names.push_back(group.Name);
    }
    return names;
}

float CAudioMixer::Volume(std::string_view group) const
{
    float volume = 1;
    // With Music at -20 dB and Master at -6 dB, Music yields 0.1 times about 0.5, or 0.05. An
    // unknown name starts at -1, skips the loop and leaves 1.
    for (int index = Find(group); index >= 0; index = _groups[static_cast<std::size_t>(index)].Parent)
    {
        volume *= GroupGain(_groups[static_cast<std::size_t>(index)].Decibels);
    }
    return volume;
}

bool CAudioMixer::SetParameter(std::string_view name, float decibels)
{
    for (const auto& parameter : _parameters)
    {
        if (parameter.Name == name)
        {
            // The value lives in the group, so two parameters naming the same group read and write
            // the same volume.
            _groups[static_cast<std::size_t>(parameter.Group)].Decibels = decibels;
            return true;
        }
    }
    LogWarning("the audio mixer has no parameter \"{}\"", name);
    return false;
}

std::optional<float> CAudioMixer::Parameter(std::string_view name) const
{
    for (const auto& parameter : _parameters)
    {
        if (parameter.Name == name)
        {
            return _groups[static_cast<std::size_t>(parameter.Group)].Decibels;
        }
    }
    return std::nullopt;
}

} // namespace Platform
