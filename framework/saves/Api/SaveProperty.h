#pragma once

namespace OrvexCore::Game::SaveProperties::Api {

// Common base of every save property, so that properties of any value type can be held together.
class SaveProperty {
public:
    virtual ~SaveProperty() = default;
};

}  // namespace OrvexCore::Game::SaveProperties::Api
