/*
 * Turns three bus signals into calls on the background downloader: a starting load cancels the
 * run, a finished one sets up a new list, and the block signal decides whether that list may
 * begin.
 */
#include "game/modes/bundles/BackgroundBundlesHandler.h"

#include "engine/events/EventBus.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/modes/bundles/BundleBackgroundDownloader.h"
#include "game/modes/bundles/RequiredBundlesProvider.h"

namespace Morvik
{

void CBackgroundBundlesHandler::Initialize()
{
    _eventBus.Subscribe(this, &CBackgroundBundlesHandler::OnGameModeLoaded);
    _eventBus.Subscribe(this, &CBackgroundBundlesHandler::OnGameModeLoadStarted);
    _eventBus.Subscribe(this, &CBackgroundBundlesHandler::OnBlock);
}

void CBackgroundBundlesHandler::OnGameModeLoadStarted(const CGameModeLoadStartedSignal&)
{
    _downloader.TryCancelCurrentDownload();
}

void CBackgroundBundlesHandler::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    if (!signal.GameMode || signal.GameMode->Id() == EGameMode::None)
    {
        return;
    }
    // The list is stored even while blocked, so ResumeDownload has something to run once the block
    // is lifted.
    _downloader.Setup(_requiredBundlesProvider.GetBackgroundBundles(), !_blocked);
}

void CBackgroundBundlesHandler::OnBlock(const CBackgroundBundleDownloadBlockSignal& signal)
{
    if (signal.Block == _blocked)
    {
        return;
    }
    _blocked = signal.Block;
    // Setting the block does not stop an active run; it keeps the next Setup from beginning one.
    if (!_blocked)
    {
        _downloader.ResumeDownload();
    }
}

} // namespace Morvik
