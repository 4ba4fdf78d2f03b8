#pragma once

namespace hotel {

class Guest;

// What a place's action state asks of the component that hosts its guest during a stay (a room, a sun
// bed, a gym station).
class IActionPlace {
public:
    virtual ~IActionPlace() = default;
    virtual void PlaceGuest(Guest& guest) = 0;
    virtual void RemoveGuest(Guest& guest) = 0;
};

}  // namespace hotel
