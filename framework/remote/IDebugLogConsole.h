#pragma once

#include <string>

namespace OrvexCore::Game::Debug {

// An on-screen log for debug builds; lines written to it also go to the engine's log.
class IDebugLogConsole {
public:
    virtual ~IDebugLogConsole() = default;
    virtual void Log(const std::string& line) = 0;
};

}  // namespace OrvexCore::Game::Debug
