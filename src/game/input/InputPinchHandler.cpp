/*
 * Turns the positions of the first two fingers into the change of their distance since the last
 * call: 100 pixels apart, then 130, gives 30.
 */
#include "game/input/InputPinchHandler.h"

#include "game/input/TouchesDb.h"

namespace Morvik
{

CInputPinchHandler::CInputPinchHandler(CTouchesDb& touchesDb) : _touchesDb(touchesDb)
{
    _touchesDb.OnPointersCountChanged.Subscribe([this] { _previous.reset(); });
}

float CInputPinchHandler::RefreshAndGetPinch()
{
    const auto pair = _touchesDb.GetFirstTwoPointers();
    if (pair.size() < 2)
    {
        return 0.0f;
    }
    const SPair newest{pair[0].PointerId, pair[1].PointerId, pair[0].Position, pair[1].Position};
    // A new pair is compared with itself and gives 0; measured against the old pair, a change of
    // fingers would read as a sudden pinch.
    if (!_previous || _previous->FirstId != newest.FirstId || _previous->SecondId != newest.SecondId)
    {
        _previous = newest;
    }
    const SPair remembered = *_previous;
    _previous = newest;
    return glm::distance(newest.First, newest.Second) - glm::distance(remembered.First, remembered.Second);
}

} // namespace Morvik
