#pragma once

namespace Morvik
{

class CResourceConfigs;

/// The icons and card colours of every currency, stat, tag and avatar the player can hold.
void FillValueEntityResourceConfigs(CResourceConfigs& configs);

} // namespace Morvik
