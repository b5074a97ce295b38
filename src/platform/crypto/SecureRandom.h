#pragma once

#include <cstdint>
#include <span>

namespace Platform
{

/// Fills a buffer with cryptographically strong random bytes from the system, for keys and secrets. Unlike the game's
/// random sources these are never seeded or stepped, not even by the driver. Throws CCipherError when the system has none.
void FillSecureRandom(std::span<std::uint8_t> bytes);

} // namespace Platform
