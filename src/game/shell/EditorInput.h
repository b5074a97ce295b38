#pragma once

#include "platform/scene/Component.h"

namespace Morvik
{

/// A marker for the editor's tools in authored scenes; it does nothing in the game.
class CEditorInput final : public Platform::CComponent
{
};

} // namespace Morvik
