#pragma once
// The start of a room's dig once its type is chosen (the research window's confirm and the
// build select window's): the build select window closes (-573), the dig starts (-550 with the
// branch, the room and the type) and, for a branch's first room, the map camera moves to it.
#include "data/tables/DataEnums.h"

class RoomBuildStart {
public:
    static constexpr float kMoveSeconds = 0.5f;

    static void Start(int branchId, int houseId, Nq::Game::Data::HouseType type);
    // Where the camera looks at a branch's first room at the zoom `size`: over the room, showing
    // mostly the colony (the fixed point beside branch 1's mouth when the room is not on the map).
    static void FirstRoomView(int branchId, float size, float& x, float& y, float& z);
};
