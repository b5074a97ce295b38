#pragma once

namespace Morvik
{

/// Turns the server's value-entity records into the game's entities.
// PENDING: the entities are read by their holders for now; the mapper is to come with the data synchronisation.
class CEntityMapper final
{
};

} // namespace Morvik
