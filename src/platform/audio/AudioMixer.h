#pragma once

#include "platform/content/Fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

/// A group of the mixer and the group it feeds; the root group has none.
struct SAudioMixerGroupSettings
{
    std::string _name;
    std::string _parent;

    AUTHORED_FIELDS(SAudioMixerGroupSettings, _name, _parent)
};

/// A named parameter that sets a group's volume in decibels.
struct SAudioMixerParameterSettings
{
    std::string _name;
    std::string _group;

    AUTHORED_FIELDS(SAudioMixerParameterSettings, _name, _group)
};

/// The mixer as data: its groups, parents first, and its exposed parameters.
struct SAudioMixerSettings
{
    std::vector<SAudioMixerGroupSettings> _groups;
    std::vector<SAudioMixerParameterSettings> _parameters;

    /// Master, with Music, Sounds and UI under it; "masterVolume", "musicVolume", "soundsVolume" and "uiVolume".
    static SAudioMixerSettings Default();

    AUTHORED_FIELDS(SAudioMixerSettings, _groups, _parameters)
};

/// Groups of sounds whose volumes are set together. A source plays through one group by name; what it is heard at
/// is its own volume times the volume of its group and of every group above it. Volumes are set through exposed
/// parameters, in decibels.
class CAudioMixer final
{
public:
    explicit CAudioMixer(const SAudioMixerSettings& settings = SAudioMixerSettings::Default());

    bool HasGroup(std::string_view group) const { return Find(group) >= 0; }
    std::vector<std::string> Groups() const;
    /// The linear volume a group passes on, its parents' included; 1 for an unknown or empty name.
    float Volume(std::string_view group) const;

    /// Sets an exposed parameter in decibels (-80 and below is silence); an unknown name is refused with a warning and false.
    bool SetParameter(std::string_view name, float decibels);
    /// The parameter's value in decibels, if it exists.
    std::optional<float> Parameter(std::string_view name) const;

private:
    struct SGroup
    {
        std::string Name;
        int Parent = -1;
        float Decibels = 0;
    };
    struct SParameter
    {
        std::string Name;
        int Group = -1;
    };
    int Find(std::string_view group) const;

    std::vector<SGroup> _groups;
    std::vector<SParameter> _parameters;
};

} // namespace Platform
