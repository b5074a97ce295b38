#pragma once

namespace Morvik
{

/// Opens the town-building menu after a mission that earned build currency.
// PENDING: remembering the qualifying mission end, queueing the pop-up and holding the loading screen come with the
// town-building menu; until then nothing is ever pending.
class CDioramaMenuTrigger final
{
public:
    bool IsDioramaPopUpPending() const { return _popUpPending; }

private:
    bool _popUpPending = false;
};

} // namespace Morvik
