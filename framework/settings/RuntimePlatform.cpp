/*
 * Keeps the process-wide current platform, which starts as the one chosen at compile time and can
 * be replaced through Set().
 */
#include "framework/settings/RuntimePlatform.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace OrvexCore::Game::Configs {

namespace {

TargetPlatform& current() {
    // Initialized on the first call, so Current() also works from the initializers of statics in
    // other source files.
    static TargetPlatform platform = RuntimePlatform::BuiltFor();
    return platform;
}

}  // namespace

const char* ToString(TargetPlatform platform) {
    switch (platform) {
        case TargetPlatform::Desktop:
            return "Desktop";
        case TargetPlatform::Android:
            return "Android";
        case TargetPlatform::iOS:
            return "iOS";
        case TargetPlatform::WebGL:
            return "WebGL";
    }
    return "?";
}

TargetPlatform RuntimePlatform::Current() {
    return current();
}

void RuntimePlatform::Set(TargetPlatform platform) {
    current() = platform;
}

TargetPlatform RuntimePlatform::BuiltFor() {
#if defined(__EMSCRIPTEN__)
    return TargetPlatform::WebGL;
#elif defined(__ANDROID__)
    return TargetPlatform::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    // __APPLE__ is defined for macOS too; TARGET_OS_IPHONE is 0 there, so a Mac build falls
    // through to Desktop.
    return TargetPlatform::iOS;
#else
    return TargetPlatform::Desktop;
#endif
}

}  // namespace OrvexCore::Game::Configs
