#pragma once

namespace OrvexCore::Game::API {

// Opens the privacy policy; bound by the host project.
class IPrivacyPolicyCommand {
public:
    virtual ~IPrivacyPolicyCommand() = default;
    virtual void Open() = 0;
};

}  // namespace OrvexCore::Game::API
