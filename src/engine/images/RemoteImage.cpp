/*
 * Puts the default sprite and colour on the view, then awaits the downloader and swaps in the
 * sprite it returns. Each SetUrl cancels the load before it, so a row of quick changes ends with
 * the picture of the last address.
 */
#include "engine/images/RemoteImage.h"

#include "platform/scene/Object.h"
#include "engine/images/ImageDownloader.h"

namespace OrvaneEngine
{

using namespace Platform;

CRemoteImage::CRemoteImage(CSpritePtr defaultSprite, vec4 defaultColor, bool setNativeSize)
    : _defaultSprite(std::move(defaultSprite)), _defaultColor(defaultColor), _setNativeSize(setNativeSize)
{
}

void CRemoteImage::Construct()
{
    _image = Object().RequireComponent<IRemoteImageView>();
}

void CRemoteImage::SetUrl(std::string address)
{
    _cts.Cancel();
    // The old load holds a token of the cancelled source, so the new load takes its token from a
    // fresh one.
    _cts = CCancellationSource();
    _imageUrl = std::move(address);
    SetDownloadedSprite(_cts.Token()).Forget();
}

void CRemoteImage::Hide()
{
    _image->SetColor(vec4(0, 0, 0, 0));
}

void CRemoteImage::SetDefault()
{
    _image->SetSprite(_defaultSprite);
    _image->SetColor(_defaultColor);
}

CTask<> CRemoteImage::SetDownloadedSprite(CCancellationToken token)
{
    SetDefault();
    try
    {
        auto sprite = co_await _downloader->GetImage(_imageUrl, token);
        // Only the sprite is set here: the colour stays what SetDefault, or a Hide during the
        // load, made it.
        _image->SetSprite(sprite);
        if (_setNativeSize)
        {
            _image->SetNativeSize();
        }
    }
    catch (const CTaskCancelled&)
    {
        // A newer address took over, or the image went: it keeps what it shows.
    }
    catch (const CImageDownloadError&)
    {
        // The downloader has logged why; the default stays.
    }
}

} // namespace OrvaneEngine
