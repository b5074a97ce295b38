#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/tray/IDynamicTrayIcon.h"
#include "game/ui/tray/TrayIconCandidateData.h"

#include <memory>
#include <optional>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

class CInterstitialAdsHandler;
class CMainMenuHud;
class CTrayColumnRoom;
class CTrayIconFactory;
class CUser;
class CWeaponOfferTrayIconsManager;
class CWeaponPropagationHelper;
class IDynamicOffer;
class IRemoteConfig;
class IServerTime;
class ITrayIconTargetsProvider;
struct CGameModeLoadedSignal;
struct CMainMenuHudTabSwitchedSignal;

/// The map's column of offer icons: a fixed set of cells emptied and filled again from the player's offers whenever
/// they, the server clock or the main menu change. Icons are made once and then move between the cells and a pool
/// kept per kind; the bar never destroys one. The bar stands in the tray's column under its fixed icons and fills
/// only the cells whose icons fit above the column's floor; the candidates left out wait for room.
class CTrayIconsBar final : public Platform::CComponent,
                            public OrvaneEngine::OrvaneFramework::IConstructable,
                            public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CTrayIconFactory& trayIconFactory, IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus, CUser& user,
                CWeaponPropagationHelper& weaponPropagationHelper, CInterstitialAdsHandler& interstitialAdsHandler,
                IRemoteConfig& remoteConfig, CMainMenuHud& mainMenuHud);
    void Construct() override;
    void Initialize() override;

    /// The icons shown, in cell order.
    const std::vector<Platform::CRef<IDynamicTrayIcon>>& TrayIcons() const { return _icons; }
    /// What the last refresh wanted to show, in display order, also past the last cell.
    const std::vector<CTrayIconCandidateData>& Candidates() const { return _iconCandidates; }

    /// Builds the candidates again and fills the cells; a candidate whose icon cannot be made is logged and left out,
    /// and one whose icon would reach below the floor waits, with every candidate after it.
    void Refresh();
    /// Parks every shown icon in the pool.
    void HideAllIcons();

protected:
    /// A bar made with a main menu that already shows the map fills at once: the signals that fill it came before it.
    void Start() override;
    /// The fixed icons above may come or go after a refresh; the bar fills again once its room has changed.
    void LateUpdate() override;

private:
    struct SPoolEntry
    {
        CTrayIconKind Kind;
        std::vector<Platform::CRef<IDynamicTrayIcon>> Icons;
    };

    void OnServerTimeInitialized();
    void OnModifiedDataSynced();
    void OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    bool IsMapShown() const;
    /// From the bar's top down to the floor's top, in the bar's own units; infinite without a floor.
    float MeasureRoom() const;
    CTrayColumnRoom ColumnRoom(float room) const;

    void RebuildCandidates();
    void Repaint(CTrayColumnRoom room);
    /// Puts a candidate's icon in the next cell when the column has room for it.
    void PlaceIcon(const CTrayIconCandidateData& candidate, CTrayColumnRoom& room, int& cell, bool waitsBehindNone);
    IDynamicTrayIcon& TakeIcon(const CTrayIconKind& kind);
    void ParkIcon(const Platform::CRef<IDynamicTrayIcon>& icon, const CTrayIconKind& kind);
    std::vector<std::shared_ptr<IDynamicOffer>> SourceOffers() const;
    bool IsNoAdsPackAllowed() const;
    bool IsBankBundleAllowed() const;
    bool OwnsTag(int tagEntity) const;

    /// The rifle icons below the bar, refreshed after it; a bar without them (outside the map tab) has none.
    Platform::COptionalRef<CWeaponOfferTrayIconsManager> _weaponIconsManager;
    /// What the column's icons must stay above (the map's dock); without it every cell may be filled.
    Platform::COptionalRef<Platform::CRectTransform> _floor;

    Platform::CServiceRef<CTrayIconFactory> _trayIconFactory;
    Platform::CServiceRef<IServerTime> _serverTime;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<CWeaponPropagationHelper> _weaponPropagationHelper;
    Platform::CServiceRef<CInterstitialAdsHandler> _interstitialAdsHandler;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<CMainMenuHud> _mainMenuHud;

    Platform::CRef<ITrayIconTargetsProvider> _targetsProvider;
    std::vector<CTrayIconCandidateData> _iconCandidates;
    std::vector<Platform::CRef<IDynamicTrayIcon>> _icons;
    std::vector<SPoolEntry> _trayIconsPool;
    /// The room the last fill measured, while the bar shows its icons.
    std::optional<float> _filledRoom;

    AUTHORED_FIELDS(CTrayIconsBar, _weaponIconsManager, _floor)
};

} // namespace Morvik
