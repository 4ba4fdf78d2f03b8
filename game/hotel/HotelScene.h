#pragma once

namespace hotel {

class HotelGame;

// The hotel scene, assembled in code from the designer data: shared services and their installers, the
// hotel's floors, places and characters, and the screen UI.
class HotelScene {
public:
    static void Build(HotelGame& game);
};

}  // namespace hotel
