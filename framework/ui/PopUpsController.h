#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "framework/controllers/InSceneController.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/ui/PopUpContainer.h"
#include "framework/ui/PopUpView.h"

namespace engine {
class Container;
}

namespace OrvexCore::Game::Views::UI {

class UITemplates;

// Hands out pop-ups from a pool by type (and optional id), under the world or the interface container,
// and takes each back when its animation reports completion. The templates are those the PopUps settings
// list ("UI/<name>").
class PopUpsController : public Controllers::InSceneController {
public:
    void Inject(engine::Injector& injector) override;
    void Construct() override;

    template <class T>
    T* SpawnForWorld(const std::string& id = {}) {
        return dynamic_cast<T*>(
            Spawn(typeid(T), containerForWorld ? containerForWorld->rectTransform() : nullptr, id));
    }
    template <class T>
    T* SpawnForUI(const std::string& id = {}) {
        return dynamic_cast<T*>(
            Spawn(typeid(T), containerForUI ? containerForUI->rectTransform() : nullptr, id));
    }
    void Despawn(PopUpView* view);
    void Despawn(const void* link);
    // Adds a template after set-up; a duplicate (same type and id) is logged and left out.
    void AddTemplate(const engine::Template& prefab);

    int activeCount() const { return static_cast<int>(_active.size()); }
    int pooledCount() const;

    engine::Handle<PopUpContainerForWorld> containerForWorld;
    engine::Handle<PopUpContainerForUI> containerForUI;
    engine::Container* container = nullptr;
    UITemplates* templates = nullptr;
    const Settings::GameCoreSettings* settings = nullptr;

private:
    struct Entry {
        const engine::Template* prefab;
        const PopUpView* prototype;
    };
    PopUpView* Spawn(std::type_index type, engine::RectTransform* parent, const std::string& id);

    std::map<std::type_index, std::vector<Entry>> _templates;
    std::map<std::type_index, std::vector<engine::Handle<PopUpView>>> _pool;
    std::vector<engine::Handle<PopUpView>> _active;
};

}  // namespace OrvexCore::Game::Views::UI
