#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "services/ads/network/LocalMediationSdk.h"

#include <memory>
#include <optional>

namespace OrvaneEngine
{
class CEventSystem;
class CUiButton;
class CUiComponentText;
class ITranslation;
} // namespace OrvaneEngine

namespace Platform
{
class CRectTransform;
class CUiImage;
} // namespace Platform

namespace Morvik
{

class CInputLock;

/// The local ad network's placeholder for an ad: a full-screen, plainly labelled card that counts down, can be
/// closed at any time and, run to its end, earns a rewarded ad its reward. It holds the top input lock while shown.
class CUiAdPlaceholderScreen final : public Platform::CComponent,
                                     public Tessaro::ILocalAdScreen,
                                     public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CUiAdPlaceholderScreen();
    ~CUiAdPlaceholderScreen() override;

    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ITranslation& translation);
    void Initialize() override;

    /// The network the screen reports to.
    void SetNetwork(Tessaro::CLocalMediationSdk* network) { _network = network; }
    void Present(Tessaro::EMediationAdFormat format, float seconds) override;
    bool IsShown() const;

private:
    Platform::CTask<> CountDown(float seconds);
    void ShowRemaining(float remaining);
    void OnWatchedToEnd();
    void Close();
    std::string Text(const char* key, std::vector<std::string> args = {}) const;

    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<Tessaro::CLocalMediationSdk> _network;
    std::unique_ptr<CInputLock> _lock;
    std::optional<Platform::CTask<>> _countDown;
    Tessaro::EMediationAdFormat _format = Tessaro::EMediationAdFormat::Rewarded;

    Platform::CRef<Platform::CRectTransform> _screen;
    Platform::CRef<OrvaneEngine::CUiComponentText> _kindText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _countdownText;
    Platform::CRef<Platform::CUiImage> _progress;
    Platform::CRef<OrvaneEngine::CUiButton> _closeButton;
    Platform::CRef<OrvaneEngine::CUiButton> _continueButton;
    /// A tap on the ad's picture, which the network reports as a click.
    Platform::CRef<OrvaneEngine::CUiButton> _artButton;

    AUTHORED_FIELDS(CUiAdPlaceholderScreen, _screen, _kindText, _countdownText, _progress, _closeButton, _continueButton, _artButton)
};

} // namespace Morvik
