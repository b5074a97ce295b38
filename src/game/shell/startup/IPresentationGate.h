#pragma once

namespace Morvik
{

/// Whether a queued main-menu pop-up may show now. Priority presentations need a quiet main menu; the others also
/// wait for the map tab and for no priority pop-up to be pending.
class IPresentationGate
{
public:
    virtual ~IPresentationGate() = default;

    virtual bool IsPriorityPopupPending() const = 0;
    virtual bool CanPresentPriority() const = 0;
    virtual bool CanPresentSecondary() const = 0;
};

} // namespace Morvik
