#pragma once

#include "arcade/ArcadeTuning.h"
#include "framework/composition/OrvexCoreSceneInstaller.h"

namespace arcade {

// The arcade scene's bindings: the framework's scene installation, the arcade's tuning, and its level
// director in every level's context.
class ArcadeSceneInstaller : public OrvexCore::Game::Composition::OrvexCoreSceneInstaller {
public:
    static constexpr const char* kSceneName = "Arcade";

    void InstallBindings(engine::Container& container) override;

    ArcadeTuning tuning;

protected:
    std::string currSceneName() const override { return kSceneName; }
};

}  // namespace arcade
