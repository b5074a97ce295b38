#pragma once

namespace Platform
{
class CContainer;
}

namespace Morvik
{

/// The screen markers over the mission's actors: the collection that hands them out and the last-enemy watch.
void InstallMarkers(Platform::CContainer& container);

} // namespace Morvik
