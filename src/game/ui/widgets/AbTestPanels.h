#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/events/SignalsDb.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/ui/widgets/MonoPanel.h"

#include <optional>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class IRemoteConfig;
struct CRemoteConfigFetchedSignal;

/// What the A/B-test panels share: they read the remote configuration at once and after each fetch, and show or
/// hide their panel, or switch their whole object when so authored.
class CAbTestPanelBase : public CMonoPanel, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;
    void Refresh();
    void OnRemoteConfigFetched(const CRemoteConfigFetchedSignal& signal);

protected:
    virtual bool ShouldShow() const = 0;

    ERemoteConfigKey _abTestKey = ERemoteConfigKey::None;
    bool _useSceneObjectActive = false;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::optional<OrvaneEngine::SSubscriptionId> _subscriptionGuid;

    AUTHORED_FIELDS_EXTEND(CAbTestPanelBase, CMonoPanel, _abTestKey, _useSceneObjectActive)
};

/// Shows for every positive variant when the value is required, else only for variant 0.
class CAbTestVariantPanel final : public CAbTestPanelBase
{
protected:
    bool ShouldShow() const override;

private:
    bool _requiredValue = false;

    AUTHORED_FIELDS_EXTEND(CAbTestVariantPanel, CAbTestPanelBase, _requiredValue)
};

/// Shows for the listed variants.
class CAbTestVariantValuePanel final : public CAbTestPanelBase
{
protected:
    bool ShouldShow() const override;

private:
    std::vector<int> _requiredValues;

    AUTHORED_FIELDS_EXTEND(CAbTestVariantValuePanel, CAbTestPanelBase, _requiredValues)
};

/// Shows when a switch has the wanted value, and, with a second key, when that key's variant is 1 (or 0).
class CAbTestVisiblePanel final : public CAbTestPanelBase, public OrvaneEngine::OrvaneFramework::IDestroyable
{
public:
    void OnObjectDestroy() override;

protected:
    bool ShouldShow() const override;

private:
    bool _isTrueForShow = true;
    ERemoteConfigKey _abPanelVariantKey = ERemoteConfigKey::None;
    bool _isTrueForShowVariant = false;

    AUTHORED_FIELDS_EXTEND(CAbTestVisiblePanel, CAbTestPanelBase, _isTrueForShow, _abPanelVariantKey, _isTrueForShowVariant)
};

} // namespace Morvik
