#pragma once

#include "platform/math/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace OrvaneEngine
{

class CContentFiles;

/// A skeleton that models are skinned to and clips animate, read from content/models/skeletons/<name>.yaml:
/// bones in order, parents first, each placed where it pivots in the bind pose. Bones start unrotated, so a
/// bone's local axes are the model's axes in the bind pose.
class CSkeleton final
{
public:
    struct SBone
    {
        std::string Name;
        int Parent = -1;
        /// Where the bone pivots in the bind pose, in model space.
        Platform::vec3 Position{0};
    };

    void Load(CContentFiles& files, std::string_view name, std::string_view where);

    const std::vector<SBone>& Bones() const { return _bones; }
    /// The index of a bone by name, or -1.
    int Find(std::string_view name) const;
    /// The bone's position relative to its parent.
    Platform::vec3 LocalPosition(int bone) const;
    const std::string& Name() const { return _name; }

private:
    std::string _name;
    std::vector<SBone> _bones;
};

} // namespace OrvaneEngine
