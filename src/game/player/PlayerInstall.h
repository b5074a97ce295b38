#pragma once

namespace Platform
{
class CContainer;
}

namespace Morvik
{

/// Base scene: the player model (its sub-models, the client offers, the generated opponents and rewards of leagues and
/// events), then the player itself, which sets itself up from the saved data when it is initialised and announces
/// itself. The container must already hold the balance tables, the leagues' and fake events' ones included, the save,
/// the clocks and the user analytics.
void InstallPlayer(Platform::CContainer& container);

} // namespace Morvik
