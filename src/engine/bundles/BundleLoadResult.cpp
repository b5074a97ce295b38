/*
 * Weighs the progress of a request's bundles by size and keeps the request's first error.
 */
#include "engine/bundles/BundleLoadResult.h"

namespace OrvaneEngine
{

CLoadingBundles::CLoadingBundles(std::vector<std::shared_ptr<CLoadingBundle>> bundles) : _bundlesToLoad(std::move(bundles))
{
    // Sizes never change after construction, so one sum is enough.
    for (const auto& bundle : _bundlesToLoad)
    {
        _totalSizeInKb += bundle->SizeInKb();
    }
}

// Bundles of 300 and 100 KB at 0.5 and 1 give (150 + 100) / 400 = 0.625.
float CLoadingBundles::GetProgress() const
{
    if (_bundlesToLoad.empty())
    {
        return 1.0f;
    }
    float sum = 0;
    if (_totalSizeInKb <= 0)
    {
        for (const auto& bundle : _bundlesToLoad)
        {
            sum += bundle->Progress();
        }
        return sum / static_cast<float>(_bundlesToLoad.size());
    }
    for (const auto& bundle : _bundlesToLoad)
    {
        sum += bundle->GetLoadedKiloBytes();
    }
    return sum / static_cast<float>(_totalSizeInKb);
}

void CBundleLoadResult::SetError(EBundleError error)
{
    if (_error == EBundleError::None)
    {
        _error = error;
    }
}

} // namespace OrvaneEngine
