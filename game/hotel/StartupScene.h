#pragma once

namespace hotel {

class HotelGame;

// The start-up scene: the start-up operations (the tutorial check) and the loading bar.
class StartupScene {
public:
    static void Build(HotelGame& game);
};

}  // namespace hotel
