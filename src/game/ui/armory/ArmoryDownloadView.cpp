/*
 * Shows the progress of one content download at a time. The show and hide signals set and drop the
 * shared request, and Repaint derives the whole view from it, including whether the object is
 * active.
 */
#include "game/ui/armory/ArmoryDownloadView.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "engine/bundles/BundleLoadResult.h"
#include "engine/events/EventBus.h"
#include "engine/math/Math.h"
#include "game/messages/economy/ArmorySignals.h"

namespace Morvik
{

REGISTER_COMPONENT(CArmoryDownloadView);

void CArmoryDownloadView::Initialize()
{
    _eventBus->Subscribe(this, &CArmoryDownloadView::OnShowDownload);
    _eventBus->Subscribe(this, &CArmoryDownloadView::OnHideDownload);
    // No request is held yet, so this first repaint hides the view.
    Repaint();
}

void CArmoryDownloadView::OnShowDownload(const CArmoryShowDownloadSignal& signal)
{
    // An ignored request leaves the one already shown in place.
    if (!signal.BundleRequest || signal.BundleRequest->GetDownloadProgress() >= 1)
    {
        return;
    }
    _currentDownloadRequest = signal.BundleRequest;
    Repaint();
}

void CArmoryDownloadView::OnHideDownload(const CArmoryHideDownloadSignal&)
{
    if (!_currentDownloadRequest)
    {
        return;
    }
    _currentDownloadRequest.reset();
    Repaint();
}

void CArmoryDownloadView::Update()
{
    // The request is polled, as no signal here reports its progress.
    Repaint();
}

std::string CArmoryDownloadView::ProgressText(float progress, int totalSizeInKb)
{
    const float total = static_cast<float>(totalSizeInKb);
    // A quarter of 5632 KB is 1408 KB, or 1.375 MB, shown as 1.4 of 5.5.
    const float done = OrvaneEngine::CMath::Round(progress * total / 1024.0f, 1);
    const float all = OrvaneEngine::CMath::Round(total / 1024.0f, 1);
    return Platform::Format("{0}/{1}MB", done, all);
}

void CArmoryDownloadView::Repaint()
{
    if (!_currentDownloadRequest)
    {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    const float progress = _currentDownloadRequest->GetDownloadProgress();
    _downloadText->SetValue(ProgressText(progress, _currentDownloadRequest->GetTotalSizeInKb()));
    _downloadProgress->SetValue(progress);
}

} // namespace Morvik
