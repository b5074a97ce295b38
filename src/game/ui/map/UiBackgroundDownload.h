#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"

#include <string>
#include <vector>

namespace Morvik
{

class IBackgroundBundleDownloadProgress;

/// The map's small bar for the content fetched in the background: its cells fill one after another with the share
/// downloaded, and the bar goes away once nothing more is being fetched.
class CUiBackgroundDownload final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// Without a downloader (a game that fetches nothing) the bar never shows.
    void Inject(IBackgroundBundleDownloadProgress* backgroundBundleDownloadProgress)
    {
        _backgroundBundleDownloadProgress = backgroundBundleDownloadProgress;
    }
    void Initialize() override;

    void SetProgress(float progress);
    /// What the bar's label says for a share from 0 to 1: "37%", "12.5%".
    static std::string ProgressText(float progress);

protected:
    void Update() override;

private:
    std::vector<Platform::CRef<Platform::CUiImage>> _progressCells;
    Platform::CRef<OrvaneEngine::CUiComponentText> _progressText;

    Platform::CServiceRef<IBackgroundBundleDownloadProgress> _backgroundBundleDownloadProgress;

    AUTHORED_FIELDS(CUiBackgroundDownload, _progressCells, _progressText)
};

} // namespace Morvik
