#pragma once

// Times the physics step of a hotel-sized world of moving colliders and trigger zones.
void RunPhysicsBenchmark();
