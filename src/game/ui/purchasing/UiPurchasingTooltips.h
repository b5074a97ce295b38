#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <string_view>

namespace OrvaneEngine
{
class IEventBus;
class ITooltip;
} // namespace OrvaneEngine

namespace Tessaro
{
enum class EPurchaseFailureReason : int;
struct CPurchaseFailedSignal;
} // namespace Tessaro

namespace Morvik
{

/// Tells the player in a tooltip that a store purchase did not go through: "Purchasing.Cancel" when the player
/// cancelled it, "Purchasing.Deferred" when its payment waits for approval (it still arrives once approved),
/// "Purchasing.Failed" for anything else.
class CUiPurchasingTooltips final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr std::string_view CancelKey = "Purchasing.Cancel";
    static constexpr std::string_view FailedKey = "Purchasing.Failed";
    static constexpr std::string_view DeferredKey = "Purchasing.Deferred";

    CUiPurchasingTooltips(OrvaneEngine::ITooltip& tooltip, OrvaneEngine::IEventBus& eventBus) : _tooltip(tooltip), _eventBus(eventBus) {}

    void Initialize() override;

    static std::string_view KeyFor(const Tessaro::CPurchaseFailedSignal& signal);

private:
    void OnPurchaseFailed(const Tessaro::CPurchaseFailedSignal& signal);

    OrvaneEngine::ITooltip& _tooltip;
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
