#pragma once

#include "data/features/characters/CharactersConfigBase.h"

namespace ServerData
{

/// The shipped mission characters.
class CCharactersConfig final : public CCharactersConfigBase
{
public:
    CCharactersConfig();
};

} // namespace ServerData
