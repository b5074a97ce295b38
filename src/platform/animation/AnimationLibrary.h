#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorGraph.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Platform
{

/// Loads clips and animator graphs from a folder of YAML files (content/animation, or the baker's output) by name,
/// "rifle/bolt" for rifle/bolt.yaml, and keeps each once for every animator that uses it.
class CAnimationLibrary
{
public:
    explicit CAnimationLibrary(std::string root);

    /// Throws CContentError when the file is missing or wrong, or the name leaves the folder.
    std::shared_ptr<const CAnimationClip> Clip(std::string_view name);
    std::shared_ptr<const CAnimatorGraph> Graph(std::string_view name);

    const std::string& Root() const { return _root; }

private:
    std::string PathOf(std::string_view name) const;

    std::string _root;
    std::map<std::string, std::shared_ptr<const CAnimationClip>, std::less<>> _clips;
    std::map<std::string, std::shared_ptr<const CAnimatorGraph>, std::less<>> _graphs;
};

} // namespace Platform
