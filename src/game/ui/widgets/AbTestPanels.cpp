/*
 * Shows or hides panels by remote configuration values. The base class subscribes to the fetch
 * signal and applies the answer, while each derived panel supplies just the test in ShouldShow.
 * Inject has to run before Initialize, which uses both services at once.
 */
#include "game/ui/widgets/AbTestPanels.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/modes/LoadingSignals.h"

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CAbTestVariantPanel);
REGISTER_COMPONENT(CAbTestVariantValuePanel);
REGISTER_COMPONENT(CAbTestVisiblePanel);

void CAbTestPanelBase::Inject(IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus)
{
    _remoteConfig = &remoteConfig;
    _eventBus = &eventBus;
}

void CAbTestPanelBase::Initialize()
{
    _subscriptionGuid = _eventBus->Subscribe(this, &CAbTestPanelBase::OnRemoteConfigFetched);
    Refresh();
}

void CAbTestPanelBase::OnRemoteConfigFetched(const CRemoteConfigFetchedSignal&)
{
    Refresh();
}

void CAbTestPanelBase::Refresh()
{
    const bool show = ShouldShow();
    // In this mode the whole object is switched, and the panel's own visibility and touch state
    // are left alone.
    if (_useSceneObjectActive)
    {
        if (Object().ActiveSelf() != show)
        {
            Object().SetActive(show);
        }
        return;
    }
    SetInteractable(show);
    SetVisible(show);
}

bool CAbTestVariantPanel::ShouldShow() const
{
    const int variant = _remoteConfig->GetValue(_abTestKey).IntValue;
    // A negative variant shows the panel in neither setting, since it is not above 0 and not equal
    // to 0.
    return _requiredValue ? variant > 0 : variant == 0;
}

bool CAbTestVariantValuePanel::ShouldShow() const
{
    const int variant = _remoteConfig->GetValue(_abTestKey).IntValue;
    // An empty list matches nothing, so the panel stays hidden.
    return std::find(_requiredValues.begin(), _requiredValues.end(), variant) != _requiredValues.end();
}

bool CAbTestVisiblePanel::ShouldShow() const
{
    bool show = _remoteConfig->GetValue(_abTestKey).BoolValue == _isTrueForShow;
    if (_abPanelVariantKey != ERemoteConfigKey::None)
    {
        // The match is exact: variant 2 hides the panel whichever way the flag is set.
        show = show && _remoteConfig->GetValue(_abPanelVariantKey).IntValue == (_isTrueForShowVariant ? 1 : 0);
    }
    return show;
}

void CAbTestVisiblePanel::OnObjectDestroy()
{
    if (_subscriptionGuid)
    {
        // The id is cleared after use, so a second call does nothing.
        _eventBus->Unsubscribe(*_subscriptionGuid);
        _subscriptionGuid.reset();
    }
}

} // namespace Morvik
