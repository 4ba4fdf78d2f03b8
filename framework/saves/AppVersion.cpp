/*
 * Holds the running application's version in one process-wide cache and turns version strings into
 * three numbers. The getters parse the cached string on first use, and SetApplicationVersion
 * replaces the whole cache, so that the next getter parses again. Compare works on two given
 * strings and does not touch the cache.
 */
#include "framework/saves/AppVersion.h"

#include <cctype>
#include <limits>
#include <vector>

#include "engine/events/Log.h"

#ifndef HOTEL_APP_VERSION
#define HOTEL_APP_VERSION "1.0.0"
#endif

namespace OrvexCore::Game::Misc {

namespace {

struct Cache {
    bool initialized = false;
    std::string version = HOTEL_APP_VERSION;
    int major = -1;
    int minor = -1;
    int build = -1;
};

// The static is built on the first call, so the cache is ready even when another file's static
// initializer asks for the version.
Cache& cache() {
    static Cache instance;
    return instance;
}

// Starts with one empty part, so empty text gives one part and "1..2" gives "1", "" and "2".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// A whole number with optional surrounding blanks and sign; anything else fails, giving 0.
bool TryParseInt(const std::string& text, int& out) {
    out = 0;
    std::size_t at = 0, end = text.size();
    while (at < end && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    while (end > at && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    bool negative = false;
    if (at < end && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    // Blank text or a lone sign has no digits and fails here.
    if (at == end) return false;
    long long value = 0;
    for (; at < end; ++at) {
        if (!std::isdigit(static_cast<unsigned char>(text[at]))) return false;
        value = value * 10 + (text[at] - '0');
        // Stops long before value could overflow. One above the int maximum still passes, because
        // it is valid after a minus sign.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

void AppVersion::Initialize() {
    Cache& c = cache();
    // Set whether or not parsing succeeds, so a bad version is logged once and not on every getter
    // call.
    c.initialized = true;
    ParseVersion(c.version, c.major, c.minor, c.build);
}

const std::string& AppVersion::version() {
    if (!cache().initialized) Initialize();
    return cache().version;
}

int AppVersion::versionMajor() {
    if (!cache().initialized) Initialize();
    return cache().major;
}

int AppVersion::versionMinor() {
    if (!cache().initialized) Initialize();
    return cache().minor;
}

int AppVersion::versionBuild() {
    if (!cache().initialized) Initialize();
    return cache().build;
}

void AppVersion::SetApplicationVersion(std::string version) {
    cache() = Cache{};
    cache().version = std::move(version);
}

bool AppVersion::ParseVersion(const std::string& versionStr, int& major, int& minor, int& build) {
    major = minor = build = -1;
    const std::vector<std::string> parts = Split(versionStr, '.');
    int* outputs[] = {&major, &minor, &build};
    const char* names[] = {"major", "minor", "build"};
    for (std::size_t i = 0; i < 3; ++i) {
        if (i >= parts.size()) {
            engine::Log::Error("Version \"" + versionStr + "\" has no " + names[i] + " version number");
            return false;
        }
        // Stops at the first bad part: "1.x.3" gives 1, 0 and -1.
        if (!TryParseInt(parts[i], *outputs[i])) {
            engine::Log::Error(std::string("Can't parse _") + names[i] + "_ version number");
            return false;
        }
    }
    return true;
}

// The first differing number decides: "2.10.0" is HIGHER than "2.9.5" because 10 > 9. A part not
// reached counts as -1, so "1.2" is LOWER than "1.2.0".
int AppVersion::Compare(const std::string& versionA, const std::string& versionB) {
    int a[3], b[3];
    ParseVersion(versionA, a[0], a[1], a[2]);
    ParseVersion(versionB, b[0], b[1], b[2]);
    for (int i = 0; i < 3; ++i) {
        if (a[i] != b[i]) return a[i] > b[i] ? HIGHER : LOWER;
    }
    return EQUAL;
}

}  // namespace OrvexCore::Game::Misc
