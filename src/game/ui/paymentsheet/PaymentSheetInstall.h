#pragma once

namespace Platform
{
class CContainer;
class CScene;
} // namespace Platform

namespace Morvik
{

/// Base scene: the store's payment sheet over everything, on an object of its own.
void InstallPaymentSheet(Platform::CContainer& container, Platform::CScene& scene);

} // namespace Morvik
