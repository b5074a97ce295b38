#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"

namespace Morvik
{

class CVfxCollection;

/// A pooled visual effect that knows the collection it came from, so it can give itself back.
class CVisual : public Platform::CComponent
{
public:
    void SetCollection(CVfxCollection& collection) { _vfxCollection = &collection; }
    CVfxCollection* Collection() const { return _vfxCollection.Get(); }
    /// Back to the collection that handed it out; nothing when none did.
    void Return();

protected:
    Platform::CServiceRef<CVfxCollection> _vfxCollection;
};

} // namespace Morvik
