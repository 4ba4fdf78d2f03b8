/*
 * Files templates under their exact runtime type and spawns from them, preferring a pooled view to
 * a new instance. Spawn moves a view to the active list and Despawn moves it back, called directly
 * or through the view's onComplete. Inject has to run before Construct, which reads the templates
 * and settings it supplies.
 */
#include "framework/ui/PopUpsController.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "engine/scene/TypeName.h"
#include "framework/ui/UITemplates.h"

namespace OrvexCore::Game::Views::UI {

namespace {

template <class T, class Id>
auto FindById(std::vector<T>& list, const std::string& id, Id idOf) {
    return std::find_if(list.begin(), list.end(), [&](const T& entry) {
        auto [enabled, entryId] = idOf(entry);
        // Given an entry "a" with its id enabled and another with it disabled, an empty id finds
        // the second and "a" finds the first. The earliest match wins.
        return id.empty() ? !enabled : entryId == id;
    });
}

}  // namespace

void PopUpsController::Inject(engine::Injector& injector) {
    InSceneController::Inject(injector);
    injector.TryGet(containerForWorld);
    injector.TryGet(containerForUI);
    container = &injector.container();
    injector.TryGet(templates);
    // Settings assigned beforehand are kept.
    if (!settings) settings = &Settings::GameCoreSettings::def();
}

void PopUpsController::Construct() {
    if (!templates) return;
    for (const std::string& name : settings->popUps.views)
        if (const engine::Template* prefab = templates->Get("UI/" + name)) AddTemplate(*prefab);
}

void PopUpsController::AddTemplate(const engine::Template& prefab) {
    const auto* prototype = prefab.GetComponent<PopUpView>();
    if (!prototype) {
        engine::Log::Error("Pop-up template '" + prefab.name() + "' has no pop-up view; it is left out.");
        return;
    }
    // The type is that of the actual derived view, so a request for its base class does not find
    // this template.
    std::vector<Entry>& list = _templates[typeid(*prototype)];
    for (const Entry& entry : list) {
        // Both parts must match: the same id once enabled and once disabled makes two separate
        // entries.
        if (entry.prototype->id() == prototype->id() &&
            entry.prototype->IsIdEnabled() == prototype->IsIdEnabled()) {
            engine::Log::Error(
                "Pop-up template type is duplicated: " + engine::DemangledTypeName(typeid(*prototype)) +
                " with id '" + prototype->id() + "' ('" + prefab.name() + "'); it is left out.");
            return;
        }
    }
    list.push_back({&prefab, prototype});
}

PopUpView* PopUpsController::Spawn(std::type_index type, engine::RectTransform* parent,
                                   const std::string& id) {
    auto templatesOfType = _templates.find(type);
    if (templatesOfType == _templates.end()) return nullptr;
    PopUpView* view = nullptr;
    std::vector<engine::Handle<PopUpView>>& pool = _pool[type];
    // Views can be destroyed while pooled. Their empty handles go first, because the search below
    // calls through each one.
    std::erase_if(pool, [](const engine::Handle<PopUpView>& pooled) { return !pooled; });
    auto pooled = FindById(pool, id, [](const engine::Handle<PopUpView>& v) {
        return std::pair<bool, std::string>(v->IsIdEnabled(), v->id());
    });
    if (pooled != pool.end()) {
        view = pooled->get();
        pool.erase(pooled);
        // The view may have been pooled under the other container.
        view->transform().SetParent(parent, false);
    } else {
        auto entry = FindById(templatesOfType->second, id, [](const Entry& e) {
            return std::pair<bool, std::string>(e.prototype->IsIdEnabled(), e.prototype->id());
        });
        if (entry == templatesOfType->second.end()) return nullptr;
        engine::GameObject* made = container->Instantiate(*entry->prefab, parent);
        view = made ? made->GetComponent<PopUpView>() : nullptr;
        if (!view) return nullptr;
    }
    _active.emplace_back(view);
    view->gameObject().SetActive(true);
    // The handle turns the callback into a no-op if the view is gone by then.
    view->onComplete.Once([this, handle = engine::Handle<PopUpView>(view)] {
        if (handle) Despawn(handle.get());
    });
    return view;
}

void PopUpsController::Despawn(PopUpView* view) {
    if (!view) return;
    std::vector<engine::Handle<PopUpView>>& pool = _pool[typeid(*view)];
    // A view despawned twice, say by a caller and then by its own signal, stops here; pooled
    // twice, it could be handed to two users.
    if (std::find(pool.begin(), pool.end(), view) != pool.end()) return;
    view->gameObject().SetActive(false);
    pool.emplace_back(view);
    std::erase_if(_active,
                  [view](const engine::Handle<PopUpView>& active) { return !active || active == view; });
}

void PopUpsController::Despawn(const void* link) {
    for (auto& active : _active) {
        // Despawn erases from _active, which would upset this loop, so it returns at once and one
        // call takes back one view.
        if (active && active->HasLink(link)) return Despawn(active.get());
    }
}

int PopUpsController::pooledCount() const {
    int count = 0;
    // Handles are counted, so a view destroyed in the pool still counts until a Spawn of its type
    // sweeps it out.
    for (const auto& [type, pool] : _pool) count += static_cast<int>(pool.size());
    return count;
}

}  // namespace OrvexCore::Game::Views::UI
