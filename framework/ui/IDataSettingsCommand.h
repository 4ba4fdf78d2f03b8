#pragma once

namespace OrvexCore::Game::API {

// Opens the player's data (consent) settings where the platform has them; bound by the host project.
class IDataSettingsCommand {
public:
    virtual ~IDataSettingsCommand() = default;
    virtual bool available() const = 0;
    virtual void Open() = 0;
};

}  // namespace OrvexCore::Game::API
