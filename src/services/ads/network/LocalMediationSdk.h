#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Task.h"
#include "platform/core/text/EnumNames.h"
#include "services/ads/network/MediationSdk.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Tessaro
{

/// What the local network is told to get wrong, so the game's handling of a failing network can be seen.
enum class ELocalAdFailure : int
{
    None = 0,
    /// No ad ever loads.
    Load = 1,
    /// Ads load, but every show fails.
    Display = 2,
};
ENUM_NAMES(ELocalAdFailure, None, Load, Display)

/// The full-screen placeholder the local network shows in place of an ad. It reports back through the network's
/// OnScreen... calls.
class ILocalAdScreen
{
public:
    virtual ~ILocalAdScreen() = default;
    /// Covers the game for an ad of that format, which ends after that many seconds of real time.
    virtual void Present(EMediationAdFormat format, float seconds) = 0;
};

/// The local stand-in for the mediation network: ads load after a moment and show as a plainly labelled
/// placeholder screen, which the player watches to the end or closes early. Nothing leaves the machine.
class CLocalMediationSdk final : public IMediationSdk, public Platform::CLifetimeOwner
{
public:
    struct SSettings
    {
        /// Asked at every load and show, so a changed setting takes effect at once.
        std::function<ELocalAdFailure()> Failure = [] { return ELocalAdFailure::None; };
        float LoadSeconds = 1.0f;
        float RewardedSeconds = 15.0f;
        float InterstitialSeconds = 5.0f;
    };

    static constexpr const char* NetworkName = "Placeholder";
    static constexpr int NoFillCode = 204;
    static constexpr int DisplayErrorCode = -4205;

    CLocalMediationSdk() : CLocalMediationSdk(SSettings{}) {}
    explicit CLocalMediationSdk(SSettings settings) : _settings(std::move(settings)) {}

    /// "load" or "display" (any case); anything else is no failure.
    static ELocalAdFailure ParseFailure(const std::string& text);

    void SetExtraParameter(const std::string& key, const std::string& value) override { _extraParameters[key] = value; }
    void Initialize(const std::vector<std::string>& adUnitIds) override;
    void SetListener(EMediationAdFormat format, IMediationAdListener* listener) override;
    void LoadAd(EMediationAdFormat format, const std::string& adUnitId) override;
    bool IsAdReady(EMediationAdFormat format, const std::string& adUnitId) const override;
    void ShowAd(EMediationAdFormat format, const std::string& adUnitId) override;

    /// The screen that shows the placeholder; without one every show fails.
    void SetScreen(ILocalAdScreen* screen) { _screen = screen; }
    /// The placeholder ran to its end: a rewarded ad has earned its reward, paid when the player closes it.
    void OnScreenWatchedToEnd();
    void OnScreenClicked();
    /// The player closed the placeholder, at its end or before.
    void OnScreenClosed();

    bool IsShowing() const { return _showing.has_value(); }
    const std::map<std::string, std::string>& ExtraParameters() const { return _extraParameters; }

private:
    struct SUnit
    {
        std::string AdUnitId;
        bool Ready = false;
        IMediationAdListener* Listener = nullptr;
    };

    Platform::CTask<> ReportInitialized();
    Platform::CTask<> Load(EMediationAdFormat format, std::string adUnitId);
    Platform::CTask<> FailDisplay(EMediationAdFormat format, SMediationErrorInfo error);
    SUnit& Unit(EMediationAdFormat format) { return _units[static_cast<int>(format)]; }
    SMediationAdInfo AdInfo(EMediationAdFormat format) const;

    SSettings _settings;
    std::map<std::string, std::string> _extraParameters;
    std::vector<std::string> _adUnitIds;
    bool _initialized = false;
    std::array<SUnit, 2> _units;
    std::optional<EMediationAdFormat> _showing;
    bool _rewardEarned = false;
    ILocalAdScreen* _screen = nullptr;
};

} // namespace Tessaro
