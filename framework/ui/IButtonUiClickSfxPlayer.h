#pragma once

namespace OrvexCore::Game::API {

// Plays the click sound of interface buttons; bound by the host project when it has sounds.
class IButtonUiClickSfxPlayer {
public:
    virtual ~IButtonUiClickSfxPlayer() = default;
    virtual void Play() = 0;
};

// Plays the tick of a multiplier bar when its arrow enters another sector.
class IMultiplierTickUISfxPlay {
public:
    virtual ~IMultiplierTickUISfxPlay() = default;
    virtual void Play() = 0;
};

}  // namespace OrvexCore::Game::API
