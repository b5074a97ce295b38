#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/widgets/ProgressBar.h"

#include <memory>

namespace OrvaneEngine
{
class CBundleLoadResult;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

struct CArmoryHideDownloadSignal;
struct CArmoryShowDownloadSignal;

/// Over the armory's viewer while the shown rifle's content is being fetched: how many megabytes have come of how
/// many, and a bar. A request with nothing left to fetch never shows it.
class CArmoryDownloadView final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

    /// "0.5/12.3MB": the megabytes fetched of the total, each to one decimal.
    static std::string ProgressText(float progress, int totalSizeInKb);

protected:
    void Update() override;

private:
    void OnShowDownload(const CArmoryShowDownloadSignal& signal);
    void OnHideDownload(const CArmoryHideDownloadSignal& signal);
    void Repaint();

    Platform::CRef<OrvaneEngine::CUiComponentText> _downloadText;
    Platform::CRef<CProgressBar> _downloadProgress;

    std::shared_ptr<OrvaneEngine::CBundleLoadResult> _currentDownloadRequest;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CArmoryDownloadView, _downloadText, _downloadProgress)
};

} // namespace Morvik
