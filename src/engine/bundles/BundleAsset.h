#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/images/ImageDecoder.h"

#include <string>
#include <string_view>

namespace OrvaneEngine
{

/// An asset loaded from a content bundle that is not an object tree. The bundle it came from owns it; everyone
/// else holds a CRef, which tests false once the asset is unloaded.
class CBundleAsset : public Platform::CLifetimeOwner
{
public:
    explicit CBundleAsset(std::string path) : _path(std::move(path)) {}
    virtual ~CBundleAsset() = default;

    /// The asset's path inside its bundle.
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

/// An asset handed over as its bytes, for users that read their own formats: settings, texts, sounds, models.
class CBundleFile final : public CBundleAsset
{
public:
    CBundleFile(std::string path, std::string bytes) : CBundleAsset(std::move(path)), _bytes(std::move(bytes)) {}

    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

/// A picture of a bundle, decoded once when it is first loaded.
class CSpriteAsset final : public CBundleAsset
{
public:
    CSpriteAsset(std::string path, CSpritePtr sprite) : CBundleAsset(std::move(path)), _sprite(std::move(sprite)) {}

    /// Shared with every image that shows it.
    const CSpritePtr& Sprite() const { return _sprite; }

private:
    CSpritePtr _sprite;
};

} // namespace OrvaneEngine
