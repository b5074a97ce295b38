#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/text/UiText.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pooledview/PooledViewDataProvider.h"
#include "engine/pooledview/items/IPooledViewObject.h"

namespace OrvaneEngine
{

/// An entry of the sample list: just its number.
class CTestUiPoolEntry final : public IPooledViewDataItem
{
public:
    explicit CTestUiPoolEntry(int number) : Number(number) {}
    int Number;
};

/// The sample list: fifty numbered entries on the scroll view of its object, shown as soon as it starts.
class CTestUiPool final : public Platform::CComponent, public OrvaneFramework::IInitializable
{
public:
    void Initialize() override;
    const CPooledViewDataProvider& Data() const { return _data; }

private:
    CPooledViewDataProvider _data;
    int _count = 50;

    AUTHORED_FIELDS(CTestUiPool, _count)
};

/// A row of the sample list: shown while bound, hidden at once when recycled, its label the entry's place from one.
class CTestUiPooledItem final : public Platform::CComponent, public IPooledViewObject
{
public:
    void Use(const TPooledViewDataItem& data) override;
    void Recycle(std::function<void()> onComplete) override;
    void ForceInstantRecycle() override {}
    void CancelRecycle() override {}
    void SetPosition(Platform::vec3 position) override;
    void SetParent(Platform::CObject& parent) override;

private:
    Platform::COptionalRef<Platform::CUiText> _label;
    std::string _format = "{0}";

    AUTHORED_FIELDS(CTestUiPooledItem, _label, _format)
};

} // namespace OrvaneEngine
