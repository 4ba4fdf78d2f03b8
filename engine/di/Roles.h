#pragma once

namespace engine {

// The roles a context plays to the objects it made (or holds under one of these types). Initialize, Tick and
// LateTick run in the order the objects were made; Dispose in the reverse order. See ProjectContext.h for
// when each runs.

// Called once, when the object's context has started (or at once, for an object made later).
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// Called every frame, in the engine's Update phase.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

// Called every frame, in the engine's LateUpdate phase.
class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

// Called once when the object's context ends (its scene unloads, its root object goes).
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace engine
