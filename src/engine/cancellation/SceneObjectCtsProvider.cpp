#include "engine/cancellation/SceneObjectCtsProvider.h"

#include "platform/content/Template.h"

namespace OrvaneEngine
{

REGISTER_COMPONENT(CSceneObjectCtsProvider);

CSceneObjectCtsProvider::CSceneObjectCtsProvider() : _cts(std::make_unique<Platform::CCancellationSource>()) {}

void CSceneObjectCtsProvider::Decorate(ICtsProvider& parentCts)
{
    _parentCts = &parentCts;
    CreateNewCts();
}

void CSceneObjectCtsProvider::CreateNewCts()
{
    if (!_parentCts)
    {
        return;
    }
    // A source replaced before anything cancelled it is kept, so that the tokens it handed out still end
    // with the parent scope; those that have been cancelled are let go.
    std::erase_if(_replaced, [](const auto& source) { return source->IsCancellationRequested(); });
    if (!_cts->IsCancellationRequested())
    {
        _replaced.push_back(std::move(_cts));
    }
    _cts = Platform::CCancellationSource::CreateLinked({_parentCts->Token()});
}

void CSceneObjectCtsProvider::OnDisable()
{
    _cts->Cancel();
}

Platform::CCancellationToken CSceneObjectCtsProvider::Token() const
{
    return _cts->Token();
}

std::unique_ptr<Platform::CCancellationSource> CSceneObjectCtsProvider::GetNewLinkedCts()
{
    return Platform::CCancellationSource::CreateLinked({_cts->Token()});
}

} // namespace OrvaneEngine
