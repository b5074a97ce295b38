#include "game/ui/map/UiBackgroundDownload.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "game/modes/bundles/BundleBackgroundDownloader.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CUiBackgroundDownload);

void CUiBackgroundDownload::Initialize()
{
    SetProgress(0);
}

void CUiBackgroundDownload::Update()
{
    if (!_backgroundBundleDownloadProgress || !_backgroundBundleDownloadProgress->IsRunning())
    {
        Object().SetActive(false);
        return;
    }
    SetProgress(_backgroundBundleDownloadProgress->DownloadProgress());
}

void CUiBackgroundDownload::SetProgress(float progress)
{
    const float count = static_cast<float>(_progressCells.size());
    for (std::size_t i = 0; i < _progressCells.size(); ++i)
    {
        // Each cell fills over its own share of the whole, so they fill one after another.
        const float alpha = std::clamp((progress - static_cast<float>(i) / count) * count, 0.0f, 1.0f);
        _progressCells[i]->SetColor(_progressCells[i]->Color().WithAlpha(alpha));
    }
    _progressText->SetValue(ProgressText(progress));
}

std::string CUiBackgroundDownload::ProgressText(float progress)
{
    // At most one decimal, and none when it would be a zero.
    return ToText(std::round(progress * 1000.0f) / 10.0f) + "%";
}

} // namespace Morvik
