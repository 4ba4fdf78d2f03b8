#pragma once

namespace OrvexCore::Game::Configs {

enum class TargetPlatform { Desktop, Android, iOS, WebGL };

const char* ToString(TargetPlatform platform);

// Which platform the application runs on, for values that differ per platform. The platform back end
// sets it at start; until then it is the platform the program was built for.
class RuntimePlatform {
public:
    static TargetPlatform Current();
    static void Set(TargetPlatform platform);
    static TargetPlatform BuiltFor();
};

// Pretends to run on another platform while it lives; for tests.
class ScopedRuntimePlatform {
public:
    explicit ScopedRuntimePlatform(TargetPlatform platform) : previous_(RuntimePlatform::Current()) {
        RuntimePlatform::Set(platform);
    }
    ~ScopedRuntimePlatform() { RuntimePlatform::Set(previous_); }
    ScopedRuntimePlatform(const ScopedRuntimePlatform&) = delete;
    ScopedRuntimePlatform& operator=(const ScopedRuntimePlatform&) = delete;

private:
    TargetPlatform previous_;
};

}  // namespace OrvexCore::Game::Configs
