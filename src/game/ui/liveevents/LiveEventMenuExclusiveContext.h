#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"

#include <memory>

namespace ServerData
{
enum class ELiveEvent : int;
}

namespace Morvik
{

class CLiveEvent;
class CResourceConfigs;

/// What the exclusive-reward pop-up shows for one kind of live event: a template of its own, made under the pop-up's
/// frame, that paints the event's reward and gives the frame its colour.
class CLiveEventMenuExclusiveContext : public Platform::CComponent
{
public:
    /// The event this content belongs to.
    virtual ServerData::ELiveEvent Id() const = 0;
    virtual void Initialize(std::shared_ptr<CLiveEvent> liveEvent) { _liveEvent = std::move(liveEvent); }
    virtual void Repaint() = 0;

    /// The colour the pop-up gives its table.
    const Platform::SColor& TableColor() const { return _tableColor; }
    const std::shared_ptr<CLiveEvent>& LiveEvent() const { return _liveEvent; }

protected:
    void SetResourceConfigs(const CResourceConfigs& resourceConfigs) { _resourceConfigs = &resourceConfigs; }
    const CResourceConfigs& ResourceConfigs() const { return *_resourceConfigs; }

    Platform::SColor _tableColor = Platform::SColor::White();

private:
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    std::shared_ptr<CLiveEvent> _liveEvent;

    AUTHORED_FIELDS(CLiveEventMenuExclusiveContext, _tableColor)
};

} // namespace Morvik
