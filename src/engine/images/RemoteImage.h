#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "engine/images/ImageDecoder.h"

#include <memory>
#include <string>

namespace OrvaneEngine
{

class CImageDownloader;

/// What a remote image draws on: the image wrapper of the same scene object implements it.
class IRemoteImageView
{
public:
    virtual ~IRemoteImageView() = default;
    virtual void SetSprite(CSpritePtr sprite) = 0;
    virtual void SetColor(Platform::vec4 color) = 0;
    /// Resizes the image to its sprite's own size.
    virtual void SetNativeSize() = 0;
};

/// Shows a picture from a web address: its default sprite and colour at once, then the downloaded picture when it
/// arrives. A newer address replaces an older one still loading, whose late picture is never shown.
class CRemoteImage final : public Platform::CComponent
{
public:
    CRemoteImage(CSpritePtr defaultSprite, Platform::vec4 defaultColor, bool setNativeSize);

    void Inject(CImageDownloader& downloader) { _downloader = &downloader; }
    /// Finds the image view of its object.
    void Construct();

    void SetUrl(std::string address);
    /// Fully transparent black.
    void Hide();
    void SetDefault();

private:
    Platform::CTask<> SetDownloadedSprite(Platform::CCancellationToken token);

    CSpritePtr _defaultSprite;
    Platform::vec4 _defaultColor;
    bool _setNativeSize;
    Platform::CServiceRef<CImageDownloader> _downloader;
    Platform::CRef<IRemoteImageView> _image;
    std::string _imageUrl;
    Platform::CCancellationSource _cts;
};

} // namespace OrvaneEngine
