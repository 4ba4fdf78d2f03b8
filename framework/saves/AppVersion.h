#pragma once

#include <string>

namespace OrvexCore::Game::Misc {

// The application's version ("major.minor.build") and the comparison of version strings.
class AppVersion {
public:
    static constexpr int EQUAL = 0;
    static constexpr int HIGHER = 1;
    static constexpr int LOWER = -1;

    // Reads the running application's version; done on first use.
    static void Initialize();
    static const std::string& version();
    static int versionMajor();
    static int versionMinor();
    static int versionBuild();

    // The platform back end (or a test) tells which version is running; until then the build's own
    // version is used.
    static void SetApplicationVersion(std::string version);

    // Fills the three numbers (-1 for those not reached, 0 for the one that failed); false on failure,
    // which is logged.
    static bool ParseVersion(const std::string& versionStr, int& major, int& minor, int& build);
    // HIGHER, EQUAL or LOWER for A against B, number by number.
    static int Compare(const std::string& versionA, const std::string& versionB);
};

}  // namespace OrvexCore::Game::Misc
