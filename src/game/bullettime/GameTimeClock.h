#pragma once

#include "game/bullettime/IGameClock.h"
#include "game/mission/GameTime.h"

namespace Morvik
{

/// The mission clock as the kill camera, the zoom and the freeze see it.
class CGameTimeClock final : public IGameClock
{
public:
    explicit CGameTimeClock(CGameTime& gameTime) : _gameTime(gameTime) {}

    float GameTimeScale() const override { return _gameTime.GameTimeScale(); }
    void SetTimeScale(float timeScale) override { _gameTime.SetTimeScale(timeScale); }

private:
    CGameTime& _gameTime;
};

} // namespace Morvik
