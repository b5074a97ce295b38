#pragma once

namespace OrvaneEngine
{
class IMapper;
}

namespace ServerData
{

/// Registers on the shared mapper the conversions between the server's offer-visual records and the offer
/// visuals of the game, both ways, so that whole offers can be converted.
class CVisualMapper final
{
public:
    explicit CVisualMapper(OrvaneEngine::IMapper& mapper);
};

} // namespace ServerData
