#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace Platform
{
class CCanvasGroup;
class CLayoutElement;
class CRectTransform;
} // namespace Platform

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CConnectionStatusProvider;
class CUiMarker;
class CUser;

/// The contracts' icon in the map's tray column: shown once contracts are unlocked and the server has handed them
/// out, with a red badge counting what waits to be claimed (contracts of every tab and the live event's reached
/// milestones) and a second one while a new list has not been looked at. Its tap is the menu-open button on its object.
class CContractsTrayIcon final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CUser& user, CConnectionStatusProvider& connectionStatus, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    void Refresh();
    bool IsShown() const;
    /// What the important badge counts.
    int ClaimableCount() const;
    /// 1 while a new list waits to be seen, else 0.
    int NewContractsCount() const;
    CUiMarker* ImportantMarker() const { return _importantMarker ? _importantMarker.Get() : nullptr; }
    CUiMarker* NoticeMarker() const { return _noticeMarker ? _noticeMarker.Get() : nullptr; }

private:
    bool IsActive() const;
    void RefreshVisibility();
    void RefreshMarkers();

    Platform::CRef<Platform::CRectTransform> _markerPointImportant;
    Platform::CRef<Platform::CRectTransform> _markerPointNotice;
    Platform::CRef<Platform::CCanvasGroup> _visual;
    /// A hidden icon gives its place in the column to the icons below it.
    Platform::CRef<Platform::CLayoutElement> _layoutElement;

    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<CConnectionStatusProvider> _connectionStatus;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    /// Borrowed from the HUD, which keeps them and gives them back.
    Platform::CRef<CUiMarker> _importantMarker;
    Platform::CRef<CUiMarker> _noticeMarker;

    AUTHORED_FIELDS(CContractsTrayIcon, _markerPointImportant, _markerPointNotice, _visual, _layoutElement)
};

} // namespace Morvik
