#pragma once

namespace Morvik
{

/// The player's locally run events, among them the headshot event.
// PENDING: the headshot event and the other fake events are to come.
class CUserFakeEvents
{
public:
    /// Sets the sub-model up from its part of the stored data.
    void Setup() {}
};

} // namespace Morvik
