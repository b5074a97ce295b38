#pragma once

namespace Platform
{
class CContainer;
class CScene;
} // namespace Platform

namespace Morvik
{

/// The common UI kit of the base scene: the buy buttons' strategies and what they pay through, the UI colours and
/// advert icons, the rewarded-advert opportunity count, the prompt analytics and the scene's root canvas.
void InstallWidgets(Platform::CContainer& container, Platform::CScene& scene);

} // namespace Morvik
