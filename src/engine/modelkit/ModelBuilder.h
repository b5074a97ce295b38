#pragma once

#include "platform/json/Json.h"
#include "engine/meshkit/GltfWriter.h"

#include <string>
#include <string_view>

namespace OrvaneEngine
{

class CContentFiles;

/// A model built from its source, lit and ready to write.
struct SBuiltModel
{
    CGltfWriter Gltf;
    /// The name of the model's first node and mesh: what content names after '#'.
    std::string Name;
    /// The source's "preview" settings (camera and pose for pictures of it), or null.
    Platform::CJson Preview;
    /// The skeleton's name for a skinned model, else empty.
    std::string Skeleton;
};

/// Builds a model from its YAML source under content/models/: parts from the kit placed, mirrored and repeated,
/// other models' parts included, coloured from the palettes, skinned to a skeleton's bones, with sun, sky and
/// ambient occlusion baked into the vertex colours. Throws CContentError with file and line.
///
///     palette: afghanistan
///     lighting: baked                    # baked (sun and occlusion) or lit (occlusion only; lit at run time)
///     parts:
///       - box: {size: [4, 3, 4], bevel: 0.06}
///         color: mud
///       - wall: {length: 6, openings: [{type: door}]}
///         at: [0, 0, 3]
///         rotate: [0, 90, 0]
///         mirror: true                   # and again mirrored in x
///       - model: models/props/crate      # another source's parts, in this model's colours
///         at: [1, 0, -2]
///         repeat: {count: 3, step: [0, 0.8, 0]}
SBuiltModel BuildModel(CContentFiles& files, std::string_view name);

} // namespace OrvaneEngine
