#pragma once

namespace OrvexCore::Game::Ads {

// Something of the host's ad integration that starts once, when ads start.
class IAdsStarter {
public:
    virtual ~IAdsStarter() = default;
    virtual void Start() = 0;
};

}  // namespace OrvexCore::Game::Ads
