#pragma once

// The dependency-injection container.
//
// Binding (in an installer's InstallBindings, or on a container directly):
//   container.Bind<IShop>().To<Shop>().AsSingle().NonLazy();   // made by the container, at start
//   container.BindInstance(*balance);                           // a scene object (or any object) as it is
//   container.Bind<SignalHub>().WithId("Project").FromInstance(hub);
//   container.Bind<IHub, Hub>().To<Hub>().AsSingle();          // one object under several types
//   container.BindInterfacesTo<Ads>().AsSingle();               // under Ads::Interfaces
//   container.BindInterfacesAndSelfTo<Ads>().AsSingle();        // ... and under Ads itself
//   container.Bind<Hub>().FromMethod([] { return std::make_unique<Hub>("Scene"); }).AsSingle();
//   container.Bind<Guest>().FromComponentInNewPrefab(guestTemplate);  // a new instance per request
//   container.Bind<Canvas>().FromComponentInHierarchy().AsSingle();
//   container.Bind<EventProvider>().FromNewComponentOnNewGameObject().AsSingle();
// Call To<T>() before the source and the scope. A binding is transient (a new object per request) unless
// AsSingle (one shared object) or made from an instance; lazy (made on first request) unless NonLazy.
// Singles made with `new` share one object per concrete type and id across Bind statements.
//
// Taking: a class lists what it takes in `void Inject(engine::Injector& injector)` (components derive from
// IInjectable): `injector.Get(balance_)`, `injector.Get(hub_, "Project")`, `injector.TryGet(optional_)`,
// `injector.GetAll(items_)`. A plain object the container makes gets `Construct()` after its injection,
// when it has one. A request looks in this container first, then in its parents.
//
// Errors: a request that cannot be answered throws InjectionError, whose message names the type and the
// requester ("Unable to resolve 'Balance' while injecting 'MoneyStack' on 'Desk'"). Where the container
// itself injects (scene objects, template instances, bound instances, eager objects, installers) it
// catches per object, logs the message with engine::Log::Error and goes on, so one missing binding leaves
// only that object's remaining fields empty. Resolve, ResolveAll, Instantiate<T> and Inject of a plain
// object, called by your own code, throw. A circular dependency between objects the container makes is
// reported the same way, as is a request for a bound scene object that has been destroyed.
//
// Ownership: the container owns every plain object it makes (singles, transients, Instantiate<T>) until
// it is destroyed, and destroys them in reverse order; instances and scene objects stay their owners'.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/di/Binding.h"
#include "engine/di/IInjectable.h"
#include "engine/di/IInstantiator.h"
#include "engine/di/InjectAccess.h"
#include "engine/di/InjectionError.h"
#include "engine/di/Injector.h"
#include "engine/di/InterfaceList.h"
#include "engine/di/Roles.h"
#include "engine/di/TypeNames.h"
#include "engine/runtime/Engine.h"

namespace engine {

class Installer;
template <class Concrete, class... Contracts>
class Binder;

using InstallFunction = std::function<void(Container&)>;

// A context's bindings and the objects made from them, with the roles those objects play. The project and
// scene contexts are made by ProjectContext; sub-contexts by CreateSubContainer. A container made directly
// is driven by its owner (Start, Initialize, Tick, LateTick, Dispose); without an engine it serves plain
// objects only.
class Container : public IInstantiator {
public:
    explicit Container(Engine* engine = nullptr, std::string name = "Container");
    explicit Container(std::string name) : Container(nullptr, std::move(name)) {}
    ~Container() override;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    const std::string& name() const { return name_; }
    Container* parent() const { return parent_; }
    Engine* engine() const { return engine_; }
    // The sub-context's root object, or null.
    GameObject* root() const { return root_.get(); }

    // --- bindings
    // Each type may be an InterfaceList, which is spread out: Bind<IBase, InterfacesOf<T>>().To<T>().
    template <class... Contracts>
    auto Bind();
    template <class T>
    auto BindInstance(T& instance);
    template <class T>
    auto BindInterfacesTo();
    template <class T>
    auto BindInterfacesAndSelfTo();

    // --- requests: this container first, then its parents
    template <class T>
    T& Resolve(std::string_view id = {});
    // Null when nothing is bound (or the bound scene object was destroyed); other failures still throw.
    template <class T>
    T* TryResolve(std::string_view id = {});
    // Every binding of T here and in the parents, this container's first, in binding order.
    template <class T>
    std::vector<T*> ResolveAll(std::string_view id = {});
    template <class T>
    bool HasBinding(std::string_view id = {}) const;

    // A plain object made, injected and constructed here, and owned by this container.
    template <class T, class... Args>
    T& Instantiate(Args&&... args);
    // Injects an existing object (a component, or a plain object with Inject) from this container.
    template <class T>
    requires(std::is_base_of_v<Component, T> || Injectable<T>) void Inject(T& object);
    // Injects every component of the tree; for trees made without an ActivationHold, whose objects are
    // already awake.
    void InjectGameObject(GameObject& root);

    GameObject* Instantiate(const Template& prefab, Transform* parent = nullptr) override;
    GameObject* Instantiate(const Template& prefab, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr) override;
    GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr) override;

    // --- sub-contexts, which resolve here what they do not bind themselves
    // `install` runs, then the installer components under `root`; the new context starts and initializes
    // at once. Objects created under `root` later are injected from it.
    Container& CreateSubContainer(std::string name, GameObject* root = nullptr,
                                  const InstallFunction& install = {});
    // Instantiates `prefab` as the sub-context's root: `install` and the instance's installer components
    // fill the new context, the instance is injected from it, wakes, and then the context initializes.
    // Null when the template fails to build.
    Container* InstantiateSubContainer(std::string name, const Template& prefab, Transform* parent = nullptr,
                                       const InstallFunction& install = {});

    // --- life (see ProjectContext.h for when a context's runner calls these)
    // Injects bound instances, then makes the eager objects and those bound under a role type, in binding
    // order. Runs once.
    void Start();
    // Starts if needed, then calls Initialize on the initializables in the order they were made. Runs once.
    void Initialize();
    // Initialize first if needed; nothing once disposed.
    void Tick();
    void LateTick();
    // Disposes the sub-contexts (newest first), then the disposables in reverse order. Runs once.
    void Dispose();
    bool started() const { return started_; }
    bool initialized() const { return initialized_; }
    bool disposed() const { return disposed_; }

private:
    template <class Concrete, class... Contracts>
    friend class Binder;
    friend class ProjectContext;

    struct Frame {
        const void* key;
        const std::type_info* type;
        std::string objectName;
    };
    struct Instantiation {
        Container* container;
        bool adoptsRoot;
    };
    // Shared by a container and all its descendants.
    struct Shared {
        std::vector<Frame> frames;
        std::vector<Instantiation> instantiations;
    };
    class FrameScope;
    class InstantiationScope;
    template <class Role>
    struct RoleEntry {
        Role* object;
        const std::type_info* type;
        Handle<Object> life;
        bool tracksLife;
    };

    Container(Engine* engine, std::string name, Container* parent, Scene* scene);

    template <class... Contracts>
    auto BindList(InterfaceList<Contracts...>);
    Binding& AddBinding(std::vector<const std::type_info*> contracts);

    void* ResolveErased(const std::type_info& type, std::string_view id, bool required);
    std::vector<void*> ResolveAllErased(const std::type_info& type, std::string_view id);
    std::vector<std::pair<Binding*, size_t>> LocalMatches(const std::type_info& type,
                                                          std::string_view id) const;
    BoundObject Obtain(Binding& binding);
    Binding::SingleSlot& SingleFor(Binding& binding);

    template <class U, class... Args>
    BoundObject MakeOwned(Args&&... args);
    template <class U>
    BoundObject Adopt(std::unique_ptr<U> object);
    template <class U>
    static BoundObject Borrow(U* object);
    template <class U>
    BoundObject MakeFromPrefab(const Template& prefab);
    template <class U>
    BoundObject MakeOnNewObject();
    template <class U>
    BoundObject FindInHierarchy();
    template <class U>
    void InjectInstance(U& object);
    template <class U>
    void AddRolesOf(U& object);
    void AddRoles(IInitializable* initializable, ITickable* tickable, ILateTickable* lateTickable,
                  IDisposable* disposable, const std::type_info& type, const BoundObject& from);
    void AddRoleContracts(Binding& binding, const BoundObject& object);
    void RunInitializes();

    void InjectComponent(Component& component);
    void InjectTree(GameObject& object);
    void RunInstaller(Installer& installer);
    void RunInstallerComponents(GameObject& root);
    void Fill(GameObject* root);
    void AttachRunner(GameObject& host);
    void KeepIfProject(GameObject& object);
    Transform* HomeTransform() const;
    Container* FindRootedAt(const GameObject& object) const;
    Container* FindContextAbove(const GameObject& object) const;
    Engine& RequireEngine(const std::string& what) const;

    // Throws InjectionError: the message, then who asked (or, for a direct request, which context).
    [[noreturn]] void Fail(const std::string& message, bool nameContext = true) const;
    std::string NeededBy(size_t frameCount) const;
    static std::string Describe(const Frame& frame);

    Engine* engine_;
    std::string name_;
    Container* parent_;
    Scene* scene_;
    std::shared_ptr<Shared> shared_;
    Handle<GameObject> root_;
    Handle<GameObject> runnerHost_;
    bool keepsObjects_ = false;
    InstallFunction pendingInstall_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    std::vector<std::unique_ptr<Binding>> bindings_;
    std::unordered_map<std::type_index, std::vector<std::pair<Binding*, size_t>>> index_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Binding::SingleSlot>> sharedSingles_;
    std::unordered_set<const void*> injectedInstances_;
    std::vector<std::shared_ptr<void>> owned_;
    std::vector<std::unique_ptr<Container>> children_;

    std::vector<RoleEntry<IInitializable>> initializables_;
    std::vector<RoleEntry<ITickable>> tickables_;
    std::vector<RoleEntry<ILateTickable>> lateTickables_;
    std::vector<RoleEntry<IDisposable>> disposables_;
    std::unordered_set<const void*> roleSeen_;
    size_t initializedCount_ = 0;
    bool initializing_ = false;
    bool started_ = false;
    bool initialized_ = false;
    bool disposed_ = false;
};

// Marks the object being made or injected, so that errors can name it and cycles are caught.
class Container::FrameScope {
public:
    FrameScope(const Container& container, const void* key, const std::type_info& type,
               std::string objectName = {});
    ~FrameScope();
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;

private:
    Shared* shared_;
};

// While it lives, template instances made by the engine are injected from `container`.
class Container::InstantiationScope {
public:
    InstantiationScope(Container& container, bool adoptsRoot) : shared_(container.shared_.get()) {
        shared_->instantiations.push_back({&container, adoptsRoot});
    }
    ~InstantiationScope() { shared_->instantiations.pop_back(); }
    InstantiationScope(const InstantiationScope&) = delete;
    InstantiationScope& operator=(const InstantiationScope&) = delete;

private:
    Shared* shared_;
};

}  // namespace engine

#include "engine/di/Binder.h"

namespace engine {

template <class... Contracts>
auto Container::Bind() {
    return BindList(FlatInterfaceList<std::remove_cv_t<Contracts>...>{});
}

template <class... Contracts>
auto Container::BindList(InterfaceList<Contracts...>) {
    static_assert(sizeof...(Contracts) > 0, "nothing to bind");
    Binding& binding = AddBinding({&typeid(Contracts)...});
    if constexpr (sizeof...(Contracts) == 1) {
        Binder<Contracts..., Contracts...> binder(*this, binding);
        binder.UseConcrete();
        binder.UseNew();
        return binder;
    } else {
        return Binder<void, Contracts...>(*this, binding);
    }
}

template <class T>
auto Container::BindInstance(T& instance) {
    return Bind<std::remove_const_t<T>>().FromInstance(instance);
}

template <class T>
auto Container::BindInterfacesTo() {
    static_assert(DeclaresInterfaces<T>,
                  "declare `using Interfaces = engine::InterfaceList<...>;` in the class");
    return Bind<InterfacesOf<T>>().template To<T>();
}

template <class T>
auto Container::BindInterfacesAndSelfTo() {
    return Bind<InterfacesOf<T>, T>().template To<T>();
}

template <class T>
T& Container::Resolve(std::string_view id) {
    return *static_cast<T*>(ResolveErased(typeid(T), id, true));
}

template <class T>
T* Container::TryResolve(std::string_view id) {
    return static_cast<T*>(ResolveErased(typeid(T), id, false));
}

template <class T>
std::vector<T*> Container::ResolveAll(std::string_view id) {
    std::vector<T*> out;
    for (void* object : ResolveAllErased(typeid(T), id)) out.push_back(static_cast<T*>(object));
    return out;
}

template <class T>
bool Container::HasBinding(std::string_view id) const {
    for (const Container* c = this; c; c = c->parent_)
        if (!c->LocalMatches(typeid(T), id).empty()) return true;
    return false;
}

template <class T, class... Args>
T& Container::Instantiate(Args&&... args) {
    static_assert(
        !std::is_base_of_v<Component, T>,
        "components come from templates (Instantiate(template)) or FromNewComponentOnNewGameObject");
    FrameScope frame(*this, nullptr, typeid(T));
    return *static_cast<T*>(MakeOwned<T>(std::forward<Args>(args)...).object);
}

template <class T>
requires(std::is_base_of_v<Component, T> || Injectable<T>) void Container::Inject(T& object) {
    if constexpr (std::is_base_of_v<Component, T>) {
        InjectComponent(object);
    } else {
        FrameScope frame(*this, nullptr, typeid(T));
        Injector injector(*this);
        InjectAccess::Inject(object, injector);
    }
}

template <class U, class... Args>
BoundObject Container::MakeOwned(Args&&... args) {
    return Adopt(std::make_unique<U>(std::forward<Args>(args)...));
}

template <class U>
BoundObject Container::Adopt(std::unique_ptr<U> object) {
    static_assert(!std::is_base_of_v<Component, U>, "the engine owns components; a container cannot");
    if (!object) Fail("The factory of '" + TypeNameOf<U>() + "' made nothing");
    if constexpr (Injectable<U>) {
        Injector injector(*this);
        InjectAccess::Inject(*object, injector);
    }
    if constexpr (ConstructedAfterInjection<U>) InjectAccess::Construct(*object);
    U* raw = object.get();
    owned_.push_back(std::shared_ptr<U>(std::move(object)));
    AddRolesOf(*raw);
    return Borrow(raw);
}

template <class U>
BoundObject Container::Borrow(U* object) {
    BoundObject bound;
    bound.object = static_cast<void*>(object);
    if constexpr (std::is_base_of_v<Object, U>) {
        bound.life = Handle<Object>(object);
        bound.tracksLife = true;
    }
    return bound;
}

template <class U>
BoundObject Container::MakeFromPrefab(const Template& prefab) {
    Engine& engine = RequireEngine("'" + TypeNameOf<U>() + "'");
    GameObject* root = Instantiate(prefab, HomeTransform());
    if (!root) Fail("Template '" + prefab.name() + "' failed to build '" + TypeNameOf<U>() + "'");
    KeepIfProject(*root);
    U* found = root->GetComponentInChildren<U>(true);
    if (!found) {
        engine.Destroy(root);
        Fail("Template '" + prefab.name() + "' has no '" + TypeNameOf<U>() + "' component");
    }
    return Borrow(found);
}

template <class U>
BoundObject Container::MakeOnNewObject() {
    Engine& engine = RequireEngine("'" + TypeNameOf<U>() + "'");
    InstantiationScope scope(*this, false);
    GameObject* object = nullptr;
    U* made = nullptr;
    {
        Engine::ActivationHold hold(engine);
        object = engine.CreateGameObject(TypeNameOf<U>(), HomeTransform());
        made = object->AddComponent<U>();
    }
    KeepIfProject(*object);
    return Borrow(made);
}

template <class U>
BoundObject Container::FindInHierarchy() {
    Engine& engine = RequireEngine("'" + TypeNameOf<U>() + "'");
    U* found = nullptr;
    if (root_)
        found = root_->GetComponentInChildren<U>(true);
    else if (scene_)
        found = scene_->FindObjectOfType<U>(true);
    else
        found = engine.FindObjectOfType<U>(true);
    if (!found) Fail("No '" + TypeNameOf<U>() + "' component in the hierarchy of context '" + name_ + "'");
    return Borrow(found);
}

template <class U>
void Container::InjectInstance(U& object) {
    if (!injectedInstances_.insert(&object).second) return;
    FrameScope frame(*this, nullptr, typeid(U));
    Injector injector(*this);
    InjectAccess::Inject(object, injector);
}

template <class U>
void Container::AddRolesOf(U& object) {
    IInitializable* initializable = nullptr;
    ITickable* tickable = nullptr;
    ILateTickable* lateTickable = nullptr;
    IDisposable* disposable = nullptr;
    if constexpr (std::is_convertible_v<U*, IInitializable*>) initializable = &object;
    if constexpr (std::is_convertible_v<U*, ITickable*>) tickable = &object;
    if constexpr (std::is_convertible_v<U*, ILateTickable*>) lateTickable = &object;
    if constexpr (std::is_convertible_v<U*, IDisposable*>) disposable = &object;
    if (initializable || tickable || lateTickable || disposable)
        AddRoles(initializable, tickable, lateTickable, disposable, typeid(U), BoundObject{});
}

template <class T>
void Injector::Get(T*& field, std::string_view id) {
    field = &container_->Resolve<T>(id);
}

template <class T>
void Injector::Get(Handle<T>& field, std::string_view id) {
    field = Handle<T>(&container_->Resolve<T>(id));
}

template <class T>
void Injector::TryGet(T*& field, std::string_view id) {
    field = container_->TryResolve<T>(id);
}

template <class T>
void Injector::TryGet(Handle<T>& field, std::string_view id) {
    field = Handle<T>(container_->TryResolve<T>(id));
}

template <class T>
void Injector::GetAll(std::vector<T*>& field, std::string_view id) {
    field = container_->ResolveAll<T>(id);
}

}  // namespace engine
