#pragma once

namespace OrvexCore::Game::Views {

// Marks the framework's views.
class IView {
public:
    virtual ~IView() = default;
};

}  // namespace OrvexCore::Game::Views
