/*
 * Turns progress into a value, by the ease when there are no keys and by the keys otherwise.
 */
#include "engine/menus/strategies/MenuCurve.h"

namespace OrvaneEngine
{

float SMenuCurve::Evaluate(float progress) const
{
    if (_keys.empty())
    {
        float shaped = Platform::Ease(_ease, progress);
        return _from + (_to - _from) * shaped;
    }
    if (progress <= _keys.front().x)
    {
        return _keys.front().y;
    }
    for (std::size_t i = 1; i < _keys.size(); ++i)
    {
        const Platform::vec2& a = _keys[i - 1];
        const Platform::vec2& b = _keys[i];
        // With keys (0, 0.8) and (0.7, 1.04), progress 0.35 gives u 0.5 and value 0.92.
        if (progress <= b.x)
        {
            float span = b.x - a.x;
            float u = span > 0 ? (progress - a.x) / span : 1.0f;
            return a.y + (b.y - a.y) * u;
        }
    }
    return _keys.back().y;
}

} // namespace OrvaneEngine
