#pragma once

namespace Morvik
{

class CResourceConfigs;

/// The profile avatars: their pictures and the value entities that unlock them.
void FillPlayerAvatarResourceConfigs(CResourceConfigs& configs);

} // namespace Morvik
