#pragma once

#include "engine/di/InstallerComponent.h"

namespace engine {
class Template;
}

namespace hotel {

class PlayerArrow;
class Tutorial;

// Binds the tutorial (also as the places see it), the worker's arrow and the above-arrow template.
class TutorialInstaller : public engine::InstallerComponent {
public:
    TutorialInstaller(Tutorial* tutorial = nullptr, PlayerArrow* arrow = nullptr,
                      engine::Template* aboveArrow = nullptr)
        : _tutorial(tutorial), _playerArrow(arrow), _aboveArrowTemplate(aboveArrow) {}
    Tutorial* _tutorial;
    PlayerArrow* _playerArrow;
    engine::Template* _aboveArrowTemplate;
    void InstallBindings(engine::Container& container) override;
};

}  // namespace hotel
