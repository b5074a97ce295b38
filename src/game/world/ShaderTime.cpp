/*
 * Copies the scheduler's unscaled time into one shader global on every Update, so shaders reading
 * it keep animating while game time slows.
 */
#include "game/world/ShaderTime.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/render/ShaderGlobals.h"

namespace Morvik
{

const std::string_view CShaderTime::ShaderTimeId = Platform::CShaderGlobals::UnscaledTime;

void CShaderTime::Update()
{
    Platform::CShaderGlobals::SetFloat(ShaderTimeId, static_cast<float>(Platform::CScheduler::Current().UnscaledTime()));
}

REGISTER_COMPONENT(CShaderTime);

} // namespace Morvik
