/*
 * Present shows the card, takes the input lock and starts a countdown, which updates the text and
 * the bar frame by frame. Running to the end reports the watched ad to the network and swaps the
 * close button for the continue button, but the card stays up. Both buttons lead to Close, which
 * undoes what Present set up and reports the closing.
 */
#include "game/ads/UiAdPlaceholderScreen.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/input/EventSystem.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "game/input/InputLock.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

REGISTER_COMPONENT(CUiAdPlaceholderScreen);

// Defined here and not in the header, because the unique_ptr member needs the complete CInputLock
// type.
CUiAdPlaceholderScreen::CUiAdPlaceholderScreen() = default;

// The ad layer takes the screen back from the network when it ends (`CAdsCanvas`).
CUiAdPlaceholderScreen::~CUiAdPlaceholderScreen() = default;

void CUiAdPlaceholderScreen::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ITranslation& translation)
{
    _eventSystem = &eventSystem;
    _translation = &translation;
}

void CUiAdPlaceholderScreen::Initialize()
{
    _closeButton->SetAction([this] { Close(); });
    _continueButton->SetAction([this] { Close(); });
    _artButton->SetAction(
        [this]
        {
            // Tested at the tap, since SetNetwork may be called after this action is set, or with
            // null.
            if (_network)
            {
                _network->OnScreenClicked();
            }
        });
    _screen->Object().SetActive(false);
}

bool CUiAdPlaceholderScreen::IsShown() const
{
    return _screen->Object().ActiveSelf();
}

std::string CUiAdPlaceholderScreen::Text(const char* key, std::vector<std::string> args) const
{
    // A key without a translation is shown as the key itself.
    return _translation->GetText(key, args).value_or(key);
}

void CUiAdPlaceholderScreen::Present(Tessaro::EMediationAdFormat format, float seconds)
{
    _format = format;
    _screen->Object().SetActive(true);
    // Only the ad itself stays touchable, and the back key cannot skip it.
    _lock = std::make_unique<CInputLock>("AdPlaceholder", EInputLockLayer::Ads, _screen->Object(), true);
    _eventSystem->AddInputLocker(*_lock);
    _kindText->SetValue(
        Text(format == Tessaro::EMediationAdFormat::Rewarded ? "Ads.Placeholder.Rewarded" : "Ads.Placeholder.Interstitial"));
    _progress->SetFillAmount(0);
    _closeButton->Object().SetActive(true);
    _continueButton->Object().SetActive(false);
    // Started after the buttons are set, because a length of zero goes straight to OnWatchedToEnd,
    // which turns them round. The task is kept so that Close can cancel it.
    _countDown = CountDown(seconds);
}

Platform::CTask<> CUiAdPlaceholderScreen::CountDown(float seconds)
{
    float elapsed = 0;
    while (elapsed < seconds)
    {
        ShowRemaining(seconds - elapsed);
        _progress->SetFillAmount(std::clamp(elapsed / seconds, 0.0f, 1.0f));
        co_await Platform::NextFrame();
        // Real time: the result screens stop the game's clock.
        elapsed += Platform::CScheduler::Current().UnscaledDeltaTime();
    }
    // The loop's last fill falls short of full, for example 4.9 of 5 seconds gives 0.98.
    _progress->SetFillAmount(1);
    OnWatchedToEnd();
}

void CUiAdPlaceholderScreen::ShowRemaining(float remaining)
{
    // Rounded up: 4.2 seconds left reads 5 and 0.3 reads 1, so 0 is not shown while the countdown
    // runs.
    const int whole = static_cast<int>(std::ceil(remaining));
    const char* key = _format == Tessaro::EMediationAdFormat::Rewarded ? "Ads.Placeholder.RewardIn" : "Ads.Placeholder.EndsIn";
    const std::string text = Text(key, {std::to_string(whole)});
    // Called every frame, yet the label is set just when the whole second, and so the text,
    // changes.
    if (_countdownText->Text() != text)
    {
        _countdownText->SetValue(text);
    }
}

void CUiAdPlaceholderScreen::OnWatchedToEnd()
{
    _countdownText->SetValue(
        Text(_format == Tessaro::EMediationAdFormat::Rewarded ? "Ads.Placeholder.RewardEarned" : "Ads.Placeholder.Finished"));
    _closeButton->Object().SetActive(false);
    _continueButton->Object().SetActive(true);
    if (_network)
    {
        _network->OnScreenWatchedToEnd();
    }
}

void CUiAdPlaceholderScreen::Close()
{
    // A second tap after closing stops here, so one shown ad is not reported closed twice.
    if (!IsShown())
    {
        return;
    }
    if (_countDown)
    {
        // Cancelled before anything is reported, so an ad closed after 3 of 5 seconds does not go
        // on to report itself as watched.
        _countDown->Cancel();
        _countDown.reset();
    }
    if (_lock)
    {
        _eventSystem->RemoveInputLocker(*_lock);
        _lock.reset();
    }
    _screen->Object().SetActive(false);
    if (_network)
    {
        // Reported last: should the network present another ad from this call, nothing below would
        // tear it down.
        _network->OnScreenClosed();
    }
}

} // namespace Morvik
