/*
 * Holds the open bundles and what closed ones left behind. A bundle enters through Add and leaves
 * through Close, which either destroys its loaded objects or moves them to the kept list.
 * UnloadUnusedAssets later sorts that list into what is still referred to and what goes to
 * Destroy.
 */
#include "engine/bundles/BundleRegistry.h"

#include "platform/scene/Object.h"
#include "engine/bundles/BundleCache.h"

#include <algorithm>
#include <stdexcept>

namespace OrvaneEngine
{

using namespace Platform;

CContentBundle* CBundleRegistry::Find(std::string_view name) const
{
    for (const auto& bundle : _open)
    {
        if (bundle->Name() == name)
        {
            return bundle.get();
        }
    }
    return nullptr;
}

CContentBundle& CBundleRegistry::Add(std::unique_ptr<CContentBundle> bundle)
{
    if (Find(bundle->Name()))
    {
        throw std::logic_error("bundle " + bundle->Name() + " is open already");
    }
    _open.push_back(std::move(bundle));
    return *_open.back();
}

void CBundleRegistry::Close(CContentBundle& bundle, bool destroyLoadedObjects)
{
    auto found = std::find_if(_open.begin(), _open.end(), [&](const auto& open) { return open.get() == &bundle; });
    if (found == _open.end())
    {
        // A bundle that is not in the list is ignored.
        return;
    }
    // Moved out before the erase so the bundle lives long enough to hand over its objects; the
    // caller's reference is dangling after the reset below.
    std::unique_ptr<CContentBundle> closing = std::move(*found);
    _open.erase(found);
    SLoadedBundleObjects objects = closing->TakeLoadedObjects();
    closing.reset();
    if (destroyLoadedObjects)
    {
        Destroy(objects);
        return;
    }
    std::move(objects.Templates.begin(), objects.Templates.end(), std::back_inserter(_kept.Templates));
    std::move(objects.Assets.begin(), objects.Assets.end(), std::back_inserter(_kept.Assets));
}

std::size_t CBundleRegistry::UnloadUnusedAssets(const CBundleCache& cache)
{
    SLoadedBundleObjects unused;
    // Dead references go first, because the loop dereferences each one. They are not counted in
    // the result.
    std::erase_if(_kept.Templates, [](const CRef<CObject>& object) { return !object; });
    for (auto it = _kept.Templates.begin(); it != _kept.Templates.end();)
    {
        if (cache.Refers(**it))
        {
            ++it;
            continue;
        }
        unused.Templates.push_back(std::move(*it));
        it = _kept.Templates.erase(it);
    }
    for (auto it = _kept.Assets.begin(); it != _kept.Assets.end();)
    {
        auto* sprite = dynamic_cast<CSpriteAsset*>(it->get());
        // The asset's own share counts as one, so more than 1 means someone else still uses the
        // picture.
        bool shared = sprite && sprite->Sprite().use_count() > 1;
        if (shared || cache.Refers(**it))
        {
            ++it;
            continue;
        }
        unused.Assets.push_back(std::move(*it));
        it = _kept.Assets.erase(it);
    }
    // Counted before Destroy, which empties both lists.
    std::size_t count = unused.Templates.size() + unused.Assets.size();
    Destroy(unused);
    return count;
}

void CBundleRegistry::Destroy(SLoadedBundleObjects& objects)
{
    for (auto& object : objects.Templates)
    {
        // An object may have been destroyed elsewhere since it was loaded.
        if (object)
        {
            object->Destroy();
        }
    }
    for (auto& asset : objects.Assets)
    {
        // Ended first, so that references to it test false before its memory goes.
        asset->Lifetime().End();
    }
    objects = {};
}

} // namespace OrvaneEngine
