#pragma once

namespace engine {

// Tunables of the walkable grid and of the queries over it.
struct NavSettings {
    // Edge of one grid cell, in metres.
    float cellSize = 0.25f;
    // Clearance kept from obstacles and from the outer edges of the floors.
    float agentRadius = 0.3f;
    // Obstacles block a floor where they overlap the column from the floor up to this height...
    float agentHeight = 2.0f;
    // ...and rise more than this above it; lower ones are stepped over.
    float stepHeight = 0.2f;
    // How far start points, destinations and link ends snap to the nearest walkable ground.
    float snapDistance = 2.0f;
    // A path search gives up after expanding this many nodes.
    int maxExpandedNodes = 20000;
    // A floor whose grid would exceed this is built with coarser cells.
    int maxCellsPerFloor = 4000000;
};

}  // namespace engine
