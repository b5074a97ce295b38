/*
 * Paints an offer's background by its concrete type: a flat colour is set at once, while a picture
 * is fetched by a coroutine and laid over the default colour. The downloads take their tokens from
 * one cancellation source, and both a new picture and hiding the old one cancel it first. A late
 * download therefore ends in the coroutine's catch instead of covering a newer background.
 */
#include "game/ui/popupoffer/VisualPopUpOfferBackground.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/lifetime/Errors.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "engine/images/ImageDownloader.h"
#include "data/values/offers/ColoredOfferBackground.h"
#include "data/values/offers/IOfferBackground.h"
#include "data/values/offers/ImageOfferBackground.h"
#include "game/ui/popupoffer/OfferColor.h"

#include <typeinfo>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CVisualPopUpOfferBackground);

void CVisualPopUpOfferBackground::Inject(OrvaneEngine::CImageDownloader* imageDownloader)
{
    _imageDownloader = imageDownloader ? CRef<OrvaneEngine::CImageDownloader>(*imageDownloader) : CRef<OrvaneEngine::CImageDownloader>();
}

void CVisualPopUpOfferBackground::Repaint(const ServerData::IOfferBackground* background)
{
    if (!background)
    {
        // The colour beneath stays as it is; SetEmpty is the call that also resets it.
        HideRemoteImage();
        return;
    }
    if (const auto* colored = dynamic_cast<const ServerData::CColoredOfferBackground*>(background))
    {
        // Parsed before anything is touched, so that a bad colour leaves both the picture and a
        // running download alone.
        const auto color = ParseOfferColor(colored->HexColor());
        if (!color)
        {
            LogError("{}", InvalidOfferColorMessage(colored->HexColor()));
            return;
        }
        _colored->SetColor(*color, true);
        HideRemoteImage();
        return;
    }
    if (const auto* image = dynamic_cast<const ServerData::CImageOfferBackground*>(background))
    {
        _colored->SetColor(_defaultColor, true);
        _download.Cancel();
        // A source of its own for the new download, so that the cancel above does not reach its
        // token.
        _download = CCancellationSource();
        LoadRemoteImage(image->Url(), _download.Token()).Forget();
        return;
    }
    // Dereferencing the polymorphic interface makes typeid give the concrete class, which is the
    // name the log needs.
    LogError("{}", Format("Background type {0} not implemented", TypeName(typeid(*background))));
}

void CVisualPopUpOfferBackground::SetEmpty()
{
    HideRemoteImage();
    _colored->SetColor(_defaultColor, true);
}

void CVisualPopUpOfferBackground::HideRemoteImage()
{
    _download.Cancel();
    if (auto* remote = _remoteImage.Get())
    {
        remote->SetActive(false);
    }
}

CTask<> CVisualPopUpOfferBackground::LoadRemoteImage(std::string address, CCancellationToken token)
{
    auto* remote = _remoteImage.Get();
    if (!remote || !_imageDownloader)
    {
        co_return;
    }
    // The previous picture goes before the wait, and the object returns only with its new sprite;
    // a failed download thus leaves the plain colour.
    remote->SetActive(false);
    try
    {
        auto sprite = co_await _imageDownloader->GetImage(std::move(address), token);
        remote->SetSprite(std::move(sprite));
        remote->SetActive(true);
    }
    catch (const CTaskCancelled&)
    {
        // A newer background took over, or this one went.
    }
    catch (const OrvaneEngine::CImageDownloadError&)
    {
        // The downloader has logged why; the default colour stays.
    }
}

} // namespace Morvik
