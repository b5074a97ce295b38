#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"
#include "engine/uiwrappers/UiComponentImage.h"

#include <memory>
#include <string>

namespace OrvaneEngine
{
class CImageDownloader;
}

namespace ServerData
{
class IOfferBackground;
}

namespace Morvik
{

/// Paints an offer's background: nothing, its colour, or its picture from the web over the default colour.
class CVisualPopUpOfferBackground final : public Platform::CComponent
{
public:
    /// Without the image downloader (a scene of a test) a picture background keeps the default colour.
    void Inject(OrvaneEngine::CImageDownloader* imageDownloader);

    /// Paints the background. A colour that does not parse, or a kind of background it cannot paint, is logged and
    /// leaves what it shows.
    void Repaint(const ServerData::IOfferBackground* background);
    /// No picture, the default colour.
    void SetEmpty();

private:
    void HideRemoteImage();
    Platform::CTask<> LoadRemoteImage(std::string address, Platform::CCancellationToken token);

    Platform::CRef<OrvaneEngine::CUiComponentImage> _colored;
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _remoteImage;
    Platform::SColor _defaultColor = Platform::SColor::White();

    Platform::CRef<OrvaneEngine::CImageDownloader> _imageDownloader;
    Platform::CCancellationSource _download;

    AUTHORED_FIELDS(CVisualPopUpOfferBackground, _colored, _remoteImage, _defaultColor)
};

} // namespace Morvik
