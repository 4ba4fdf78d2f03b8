/*
 * Ties the project container and one child container per scene to three engine callbacks that
 * share a single Core. At a scene load, the unloading event retires the old scene container, the
 * activation hook builds, fills and starts a new one and injects the objects, and the loaded event
 * initializes it. A null scene pointer carries state between these steps: unloading leaves it
 * null, so the loaded event can tell that no activation came in between. Activations outside a
 * scene load only pick a container for each root and inject its tree.
 */
#include "engine/di/ProjectContext.h"

#include "engine/events/Log.h"

namespace engine {
namespace {

class FunctionInstaller : public Installer {
public:
    explicit FunctionInstaller(InstallFunction install) : install_(std::move(install)) {}
    void InstallBindings(Container& container) override { install_(container); }

private:
    InstallFunction install_;
};

}  // namespace

// Everything the ProjectContext owns. The engine's activation hook holds it too, so that when the
// ProjectContext goes first the containers' objects outlive the scene objects that may still use them;
// when the engine goes first the hook's link expires and nothing touches the engine again.
class ProjectContext::Core {
public:
    // The engine's hook owns this link and Core holds it weakly, so there is no ownership cycle
    // and expiry shows that the hook has been dropped.
    struct Link {
        std::shared_ptr<Core> core;
    };

    Engine* engine = nullptr;
    std::weak_ptr<Link> link;
    std::vector<std::unique_ptr<Installer>> installers;
    // Members are destroyed in reverse order, so the retired and current scene containers go
    // before this parent.
    std::unique_ptr<Container> project;
    std::unique_ptr<Container> scene;
    // Ended scene contexts, kept until their scene's objects are gone.
    std::vector<std::unique_ptr<Container>> retired;
    EventToken unloadingToken;
    EventToken loadedToken;
    bool running = false;
    bool detached = false;

    bool EngineAlive() const { return !link.expired(); }

    void Run() {
        if (running) return;
        // Set before the installers run, so a nested Run returns at once and an installer that
        // adds another is refused instead of growing the vector during this loop.
        running = true;
        for (auto& installer : installers) project->RunInstaller(*installer);
        installers.clear();
        project->Start();
        project->Initialize();
        GameObject* host = engine->CreateGameObject("ProjectContext");
        engine->DontDestroyOnLoad(*host);
        project->AttachRunner(*host);
    }

    void OnActivation(Scene& loaded, const std::vector<GameObject*>& roots, bool sceneLoad) {
        if (detached) return;
        Run();
        if (sceneLoad) {
            BeginScene(loaded);
            // Roots from other scenes are skipped here but still injected below: a kept root with
            // no sub-context above it runs no installers and gets the project container from
            // ContextFor.
            for (GameObject* root : roots)
                if (&root->scene() == &loaded) scene->RunInstallerComponents(*root);
            scene->Start();
            for (GameObject* root : roots) ContextFor(*root).InjectTree(*root);
            scene->AttachRunner(*engine->CreateGameObject("SceneContext"));
            return;
        }
        auto& instantiations = project->shared_->instantiations;
        if (!instantiations.empty()) {
            const Container::Instantiation& top = instantiations.back();
            // A new sub-container that adopts this root must be filled before the loop below
            // injects the tree from it.
            if (top.adoptsRoot && !top.container->started_) top.container->Fill(roots.front());
        }
        for (GameObject* root : roots) ContextFor(*root).InjectTree(*root);
    }

    void OnSceneUnloading(Scene&) {
        if (detached || !scene) return;
        scene->Dispose();
        // The move leaves scene null, and OnSceneLoaded relies on that.
        retired.push_back(std::move(scene));
    }

    void OnSceneLoaded(Scene& loaded) {
        if (detached) return;
        if (!scene) {
            // A scene without objects gives the activation hook nothing to run for.
            Run();
            BeginScene(loaded);
            scene->Start();
            scene->AttachRunner(*engine->CreateGameObject("SceneContext"));
        }
        scene->Initialize();
    }

    void BeginScene(Scene& loaded) {
        retired.clear();
        scene.reset(new Container(engine, loaded.name(), project.get(), &loaded));
    }

    // The innermost running instantiation wins over the object's place in the hierarchy; then come
    // sub-contexts of the scene, sub-contexts of the project, the scene itself for objects that
    // are not persistent, and last the project.
    Container& ContextFor(const GameObject& object) {
        auto& instantiations = project->shared_->instantiations;
        if (!instantiations.empty()) return *instantiations.back().container;
        if (scene)
            if (Container* sub = scene->FindContextAbove(object)) return *sub;
        if (Container* sub = project->FindContextAbove(object)) return *sub;
        if (scene && &object.scene() != &engine->persistentScene()) return *scene;
        return *project;
    }

    void Detach() {
        if (detached) return;
        detached = true;
        // With the engine gone, neither its events nor the containers' Dispose may be reached.
        if (!EngineAlive()) return;
        engine->sceneUnloading.Remove(unloadingToken);
        engine->sceneLoaded.Remove(loadedToken);
        // The child is disposed first, while the project container it falls back on still works.
        if (scene) scene->Dispose();
        project->Dispose();
    }
};

ProjectContext::ProjectContext(Engine& engine, Container* parent) : core_(std::make_shared<Core>()) {
    Core& core = *core_;
    core.engine = &engine;
    core.project.reset(new Container(&engine, "Project", parent, &engine.persistentScene()));
    core.project->keepsObjects_ = true;
    auto link = std::make_shared<Core::Link>();
    link->core = core_;
    core.link = link;
    engine.SetActivationHook([link](Scene& scene, const std::vector<GameObject*>& roots, bool sceneLoad) {
        link->core->OnActivation(scene, roots, sceneLoad);
    });
    // These handlers hold a plain pointer, so Detach removes them while the engine lives; the
    // activation hook stays installed and checks detached instead.
    Core* raw = &core;
    core.unloadingToken = engine.sceneUnloading.Add([raw](Scene& scene) { raw->OnSceneUnloading(scene); });
    core.loadedToken = engine.sceneLoaded.Add([raw](Scene& scene) { raw->OnSceneLoaded(scene); });
}

ProjectContext::~ProjectContext() {
    core_->Detach();
}

void ProjectContext::AddInstaller(std::unique_ptr<Installer> installer) {
    if (!installer) return;
    if (core_->running) {
        const Installer& refused = *installer;
        Log::Error("The project context is already running; installer '" + TypeNameOf(typeid(refused)) +
                   "' was not run");
        return;
    }
    core_->installers.push_back(std::move(installer));
}

void ProjectContext::AddInstaller(InstallFunction install) {
    AddInstaller(std::make_unique<FunctionInstaller>(std::move(install)));
}

void ProjectContext::Run() {
    core_->Run();
}

bool ProjectContext::running() const {
    return core_->running;
}

Container& ProjectContext::container() {
    return *core_->project;
}

// Also null between a scene's unloading and the next scene's activation.
Container* ProjectContext::sceneContainer() {
    return core_->scene.get();
}

}  // namespace engine
