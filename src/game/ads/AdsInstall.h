#pragma once

namespace Platform
{
class CContainer;
class CScene;
} // namespace Platform

namespace Morvik
{

/// Project container: the ad network behind its adapter, the input lock and analytics of ads, and the game's ads
/// manager as IAdsManager. The container must already hold the local services, the connection status and the
/// remote configuration.
void InstallAds(Platform::CContainer& container);

/// Base scene: the ad layer over the menus (placeholder screen and tooltip), the ad tooltips, the waiting screen
/// while an ad plays, the interstitial handler, and the skip-its that stand in for ads.
void InstallAdsBaseScene(Platform::CContainer& container, Platform::CScene& scene);

} // namespace Morvik
