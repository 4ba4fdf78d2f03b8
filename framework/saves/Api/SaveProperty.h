#pragma once

namespace engine {
class Injector;
class SaveStore;
}  // namespace engine

namespace OrvexCore::Game::SaveProperties::Api {

// Common base of every save property, so that properties of any value type can be held together.
class SaveProperty {
public:
    virtual ~SaveProperty() = default;

protected:
    // Shared by every property type, so that the container's headers stay out of the templates.
    static void InjectStore(engine::Injector& injector, engine::SaveStore*& store);
    [[noreturn]] static void FailWithoutStore(const char* key);
};

}  // namespace OrvexCore::Game::SaveProperties::Api
