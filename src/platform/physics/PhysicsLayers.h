#pragma once

#include "platform/content/Fields.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

/// A set of layers, one bit per layer index.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = 0xFFFFFFFFu;

/// Two layers whose objects pass through each other.
struct SIgnoredLayerPair
{
    std::string _first;
    std::string _second;

    AUTHORED_FIELDS(SIgnoredLayerPair, _first, _second)
};

/// The game's layer table as data: names by index and the pairs that do not collide.
///
///     {"names": ["Default", "", "", "Water", "", "Ground", "Enemy"], "ignored": [{"first": "Enemy", "second": "Water"}]}
struct SPhysicsLayerSettings
{
    std::vector<std::string> _names;
    std::vector<SIgnoredLayerPair> _ignored;

    AUTHORED_FIELDS(SPhysicsLayerSettings, _names, _ignored)
};

/// The process's 32 named layers and which of them collide. An object's layer (CObject::Layer) picks its row;
/// queries take a mask of layers. Layer 0 is "Default"; every pair collides until the game says otherwise.
class CPhysicsLayers final
{
public:
    static constexpr int Count = 32;

    /// Replaces the names and the matrix with the game's table; throws CContentError on a bad name or index.
    static void Apply(const SPhysicsLayerSettings& settings);
    /// Back to "Default" alone with every pair colliding.
    static void Reset();

    static void SetName(int layer, std::string name);
    static const std::string& Name(int layer);
    /// The index of a named layer, or -1.
    static int Find(std::string_view name);
    /// The index of a named layer; throws CReferenceError for an unknown name.
    static int Require(std::string_view name);
    /// The mask of the named layers; throws CReferenceError for an unknown name.
    static LayerMask Mask(std::initializer_list<std::string_view> names);
    static LayerMask Bit(int layer);

    static bool Collides(int a, int b);
    /// The layers that objects on this layer collide with.
    static LayerMask CollisionMask(int layer);
    /// Bumped on every change, so the physics world knows to refresh its filters.
    static std::uint64_t Version();

private:
    static void Check(int layer);
};

} // namespace Platform
