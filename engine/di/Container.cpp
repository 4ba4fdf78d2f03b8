/*
 * Answers requests for bound types by finding a binding, making or reusing its object, and driving
 * the initialize, tick and dispose calls that such objects ask for. A request climbs from a
 * context to its parents, and the context that holds the matching binding is the one that makes
 * the object. Making may inject, which sends further requests through the same path; a stack of
 * frames shared by the whole family of contexts follows this, catches cycles and words the errors.
 * A context is filled with bindings, then started, then initialized, in that order, and is
 * disposed before its objects are destroyed. Errors met while the container itself is injecting,
 * installing or calling roles are logged, and work goes on with the next item.
 */
#include "engine/di/Container.h"

#include <exception>

#include "engine/di/ContextRunner.h"
#include "engine/di/Installer.h"
#include "engine/di/InstallerComponent.h"
#include "engine/events/Log.h"

namespace engine {
namespace {

std::string IdText(std::string_view id) {
    return id.empty() ? std::string() : " with id '" + std::string(id) + "'";
}

// The four types whose bindings are made at start even when lazy, since their objects have to
// exist to be called.
bool IsRole(const std::type_info& type) {
    return type == typeid(IInitializable) || type == typeid(ITickable) || type == typeid(ILateTickable) ||
           type == typeid(IDisposable);
}

// Falls back to the first contract while no concrete type is named, so that errors can still name
// the binding. BindList rejects an empty list, so there is a front().
const std::type_info& ConcreteType(const Binding& binding) {
    return binding.concrete ? *binding.concrete : *binding.contracts.front().type;
}

// Runs `body`, logging what it throws: InjectionErrors carry their whole message, anything else is
// prefixed with `what`.
template <class F>
void Reporting(const std::string& what, F&& body) {
    try {
        body();
    } catch (const InjectionError& e) {
        Log::Error(e.what());
    } catch (const std::exception& e) {
        Log::Error(what + " failed: " + e.what());
    } catch (...) {
        Log::Error(what + " failed with an unknown error");
    }
}

// Skips a scene object that was destroyed after its entry was made. What the call throws is logged
// here, so one failing object does not keep the others from their turn.
template <class Entry, class F>
void CallRole(const Entry& entry, const std::string& context, const char* call, F&& body) {
    if (entry.tracksLife && !entry.life) return;
    Reporting(TypeNameOf(*entry.type) + "." + call + " in context '" + context + "'", body);
}

}  // namespace

Container::Container(Engine* engine, std::string name)
    : Container(engine, std::move(name), nullptr, nullptr) {}

// A child uses its parent's Shared, so a chain of requests that crosses contexts is still one
// stack, for cycle checks and messages alike.
Container::Container(Engine* engine, std::string name, Container* parent, Scene* scene)
    : engine_(engine),
      name_(std::move(name)),
      parent_(parent),
      scene_(scene),
      shared_(parent ? parent->shared_ : std::make_shared<Shared>()) {
    // Each context binds itself, so whoever asks for the Container or IInstantiator gets the
    // context that answers the request, not an outer one.
    Bind<Container, IInstantiator>().FromInstance(*this);
}

Container::~Container() {
    // Dispose comes first, while every object it may touch is still alive. Children go before
    // owned_ because their objects may point at objects of this context. Both lists are emptied
    // from the back, so an object is destroyed before the dependencies that were made for it.
    Dispose();
    while (!children_.empty()) children_.pop_back();
    while (!owned_.empty()) owned_.pop_back();
}

// ---------------------------------------------------------------- bindings and requests

Binding& Container::AddBinding(std::vector<const std::type_info*> contracts) {
    // Held by pointer: index_ and the Binder keep the binding's address, which must not change as
    // bindings_ grows.
    auto binding = std::make_unique<Binding>();
    // The index i is stored with each entry because it later picks the cast that belongs to the
    // requested type.
    for (size_t i = 0; i < contracts.size(); ++i) {
        binding->contracts.push_back({contracts[i]});
        index_[std::type_index(*contracts[i])].push_back({binding.get(), i});
    }
    bindings_.push_back(std::move(binding));
    return *bindings_.back();
}

// The id is compared at request time, as WithId sets it only after the binding is indexed. The
// match is exact: a request without an id does not find a binding made WithId("Project").
std::vector<std::pair<Binding*, size_t>> Container::LocalMatches(const std::type_info& type,
                                                                 std::string_view id) const {
    std::vector<std::pair<Binding*, size_t>> out;
    auto it = index_.find(std::type_index(type));
    if (it == index_.end()) return out;
    for (const auto& match : it->second)
        if (match.first->id == id) out.push_back(match);
    return out;
}

// The nearest context with a match answers and hides matches further up, so a sub-context can
// override its parent. Two matches are ambiguous only within one context, and that throws for
// optional requests too.
void* Container::ResolveErased(const std::type_info& type, std::string_view id, bool required) {
    for (Container* c = this; c; c = c->parent_) {
        auto matches = c->LocalMatches(type, id);
        if (matches.empty()) continue;
        if (matches.size() > 1)
            Fail("Ambiguous request for '" + TypeNameOf(type) + "'" + IdText(id) + ": " +
                     std::to_string(matches.size()) + " bindings in context '" + c->name_ +
                     "'; give them ids or use ResolveAll",
                 false);
        auto [binding, contract] = matches.front();
        // An optional request gives null for a single that was made and has since been destroyed;
        // Obtain would throw for it.
        if (!required && binding->single && binding->single->done && binding->single->made.gone())
            return nullptr;
        // Obtained from c, not from this: the object's own dependencies are looked up where it is
        // bound, so a parent's single cannot pick up objects of the child that happened to ask
        // first.
        BoundObject object = c->Obtain(*binding);
        // The stored pointer is to the concrete type. The cast moves it to the requested base,
        // whose address can differ under multiple inheritance; the static_cast back to T in
        // Resolve relies on this.
        return binding->contracts[contract].cast(object.object);
    }
    if (required) Fail("Unable to resolve '" + TypeNameOf(type) + "'" + IdText(id));
    return nullptr;
}

// Unlike a single request, nothing is hidden: matches of every level are collected. If one of them
// cannot be made, the exception ends the whole request.
std::vector<void*> Container::ResolveAllErased(const std::type_info& type, std::string_view id) {
    std::vector<void*> out;
    for (Container* c = this; c; c = c->parent_) {
        for (auto [binding, contract] : c->LocalMatches(type, id)) {
            BoundObject object = c->Obtain(*binding);
            out.push_back(binding->contracts[contract].cast(object.object));
        }
    }
    return out;
}

// Gives a new object for a transient, the shared one for a single. Each making runs inside a
// FrameScope, so a binding that needs itself throws instead of recursing without end.
BoundObject Container::Obtain(Binding& binding) {
    const std::type_info& type = ConcreteType(binding);
    auto make = [&] {
        // The source is empty when several types were bound without To, or when the concrete type
        // is a component, abstract or not default constructible and no From call followed.
        if (!binding.make)
            Fail("'" + TypeNameOf(type) +
                 "' is bound without a source: name a plain class with To<T>(), or use FromInstance, "
                 "FromMethod, "
                 "FromComponentInNewPrefab, FromNewComponentOnNewGameObject or FromComponentInHierarchy");
        BoundObject made = binding.make(*this);
        // Adopt has already entered the roles of a plain object made here; this adds instances and
        // scene objects that were bound under a role type.
        AddRoleContracts(binding, made);
        return made;
    };
    if (binding.scope == Binding::Scope::Transient) {
        FrameScope frame(*this, &binding, type);
        return make();
    }
    // The slot, not the binding, is the key for a single: two Bind statements that share a slot
    // stand for one object, and a cycle through either must be seen.
    Binding::SingleSlot& slot = SingleFor(binding);
    if (slot.done) {
        if (slot.made.gone())
            Fail("'" + TypeNameOf(type) + "' bound in context '" + name_ + "' no longer exists", false);
        return slot.made;
    }
    FrameScope frame(*this, &slot, type);
    // The slot is filled only once making has succeeded. If it throws, done stays false and the
    // next request tries again.
    slot.made = make();
    slot.done = true;
    return slot.made;
}

// Bind<IShop>().To<Shop>().AsSingle() and Bind<Shop>().AsSingle() get the same slot, as concrete
// type and id agree. The map belongs to one context, so the same pair bound in a child makes a
// second object. The slot is chosen at first use and then kept.
Binding::SingleSlot& Container::SingleFor(Binding& binding) {
    if (!binding.single) {
        if (binding.sharesByType && binding.concrete) {
            auto& shared = sharedSingles_[{std::type_index(*binding.concrete), binding.id}];
            if (!shared) shared = std::make_shared<Binding::SingleSlot>();
            binding.single = shared;
        } else {
            binding.single = std::make_shared<Binding::SingleSlot>();
        }
    }
    return *binding.single;
}

// ---------------------------------------------------------------- roles

void Container::AddRoles(IInitializable* initializable, ITickable* tickable, ILateTickable* lateTickable,
                         IDisposable* disposable, const std::type_info& type, const BoundObject& from) {
    // An object made after disposal gets no role calls, not even Dispose.
    if (disposed_) return;
    // roleSeen_ holds interface pointers, so an object that arrives both through its class and
    // through its contracts is entered once per role.
    if (disposable && roleSeen_.insert(disposable).second)
        disposables_.push_back({disposable, &type, from.life, from.tracksLife});
    if (tickable && roleSeen_.insert(tickable).second)
        tickables_.push_back({tickable, &type, from.life, from.tracksLife});
    if (lateTickable && roleSeen_.insert(lateTickable).second)
        lateTickables_.push_back({lateTickable, &type, from.life, from.tracksLife});
    // Goes last because Initialize may run at once and make more objects; their disposables then
    // follow this one's and are disposed before it.
    if (initializable && roleSeen_.insert(initializable).second) {
        initializables_.push_back({initializable, &type, from.life, from.tracksLife});
        // The one general Initialize pass is over or under way, so a latecomer has to be run from
        // here.
        if (initialized_) RunInitializes();
    }
}

void Container::AddRoleContracts(Binding& binding, const BoundObject& object) {
    const std::type_info& type = ConcreteType(binding);
    for (const auto& contract : binding.contracts) {
        if (!IsRole(*contract.type)) continue;
        // The cast already yields a pointer to the role's base, which makes the static_casts from
        // void* below valid.
        void* role = contract.cast(object.object);
        if (*contract.type == typeid(IInitializable))
            AddRoles(static_cast<IInitializable*>(role), nullptr, nullptr, nullptr, type, object);
        else if (*contract.type == typeid(ITickable))
            AddRoles(nullptr, static_cast<ITickable*>(role), nullptr, nullptr, type, object);
        else if (*contract.type == typeid(ILateTickable))
            AddRoles(nullptr, nullptr, static_cast<ILateTickable*>(role), nullptr, type, object);
        else
            AddRoles(nullptr, nullptr, nullptr, static_cast<IDisposable*>(role), type, object);
    }
}

void Container::RunInitializes() {
    // An Initialize that makes another initializable gets back here through AddRoles. The inner
    // call returns and the outer loop, which rereads the size, takes the new entry after those
    // already waiting.
    if (initializing_) return;
    initializing_ = true;
    while (initializedCount_ < initializables_.size()) {
        // Copied, as the vector may grow and move during the call. The count advances first, so an
        // entry is not run twice.
        RoleEntry<IInitializable> entry = initializables_[initializedCount_++];
        CallRole(entry, name_, "Initialize", [&] { entry.object->Initialize(); });
    }
    initializing_ = false;
}

// ---------------------------------------------------------------- life

void Container::Start() {
    if (started_) return;
    // Set before any work: from now on FromInstance injects at once, and a nested Start returns.
    started_ = true;
    // Instances are injected before anything eager is made, since eager objects may use them. Both
    // loops rereads the size, so bindings added along the way are reached too; injectedInstances_
    // stops a second injection.
    for (size_t i = 0; i < bindings_.size(); ++i) {
        Binding& binding = *bindings_[i];
        if (binding.injectInstance)
            Reporting("Injecting '" + TypeNameOf(ConcreteType(binding)) + "'",
                      [&] { binding.injectInstance(*this); });
    }
    for (size_t i = 0; i < bindings_.size(); ++i) {
        Binding& binding = *bindings_[i];
        bool role = false;
        for (const auto& contract : binding.contracts) role = role || IsRole(*contract.type);
        if (!binding.eager && !role) continue;
        Reporting("Making '" + TypeNameOf(ConcreteType(binding)) + "' in context '" + name_ + "'",
                  [&] { Obtain(binding); });
    }
}

void Container::Initialize() {
    if (initialized_ || disposed_) return;
    Start();
    // Set after Start, so initializables made there wait until all eager objects exist, and before
    // the run, so those made during it are picked up.
    initialized_ = true;
    RunInitializes();
}

void Container::Tick() {
    if (disposed_) return;
    Initialize();
    // The count is fixed up front: an object made during this pass gets its first Tick in the next
    // one. Entries are copied because the vector may move meanwhile.
    const size_t count = tickables_.size();
    for (size_t i = 0; i < count; ++i) {
        RoleEntry<ITickable> entry = tickables_[i];
        CallRole(entry, name_, "Tick", [&] { entry.object->Tick(); });
    }
}

void Container::LateTick() {
    if (disposed_) return;
    Initialize();
    const size_t count = lateTickables_.size();
    for (size_t i = 0; i < count; ++i) {
        RoleEntry<ILateTickable> entry = lateTickables_[i];
        CallRole(entry, name_, "LateTick", [&] { entry.object->LateTick(); });
    }
}

void Container::Dispose() {
    if (disposed_) return;
    // Set first, so a Dispose called from within a disposable returns at once. Sub-contexts go
    // before this context's own objects, which they may still be using.
    disposed_ = true;
    for (size_t i = children_.size(); i-- > 0;) children_[i]->Dispose();
    // An object made here enters its roles after its injection, hence after its dependencies;
    // going backwards disposes it before them.
    for (size_t i = disposables_.size(); i-- > 0;) {
        RoleEntry<IDisposable> entry = disposables_[i];
        CallRole(entry, name_, "Dispose", [&] { entry.object->Dispose(); });
    }
}

// ---------------------------------------------------------------- scene objects

void Container::InjectComponent(Component& component) {
    auto* injectable = dynamic_cast<IInjectable*>(&component);
    if (!injectable) return;
    const std::type_info& type = typeid(component);
    Reporting(TypeNameOf(type) + ".Inject on '" + component.name() + "'", [&] {
        // The null key keeps this frame out of the cycle check; it is there to name the component
        // in messages.
        FrameScope frame(*this, nullptr, type, component.name());
        Injector injector(*this);
        injectable->Inject(injector);
    });
}

// From an object that is the root of a sub-context downwards, that sub-context does the injecting.
void Container::InjectTree(GameObject& object) {
    Container* target = this;
    if (Container* sub = FindRootedAt(object)) target = sub;
    const auto& components = object.components();
    for (size_t i = 0; i < components.size(); ++i) target->InjectComponent(*components[i]);
    // Listed as handles beforehand, because an Inject may destroy or move children; destroyed ones
    // are skipped.
    std::vector<Handle<GameObject>> children;
    for (Transform* child : object.transform().children()) children.emplace_back(&child->gameObject());
    for (auto& child : children)
        if (child) target->InjectTree(*child);
}

// Looks for sub-contexts at and below root only. A root that lies deeper inside a sub-context's
// tree is injected from this container.
void Container::InjectGameObject(GameObject& root) {
    InjectTree(root);
}

GameObject* Container::Instantiate(const Template& prefab, Transform* parent) {
    Engine& engine = RequireEngine("an instance of template '" + prefab.name() + "'");
    // Tells the engine's instantiation to inject from this context, without making the instance a
    // context root.
    InstantiationScope scope(*this, false);
    return engine.Instantiate(prefab, parent);
}

GameObject* Container::Instantiate(const Template& prefab, Vector3 position, Quaternion rotation,
                                   Transform* parent) {
    Engine& engine = RequireEngine("an instance of template '" + prefab.name() + "'");
    InstantiationScope scope(*this, false);
    return engine.Instantiate(prefab, position, rotation, parent);
}

// An unknown template name gives null, while a missing engine throws.
GameObject* Container::Instantiate(std::string_view templateName, Transform* parent) {
    Engine& engine = RequireEngine("an instance of template '" + std::string(templateName) + "'");
    const Template* prefab = engine.templates().Find(templateName);
    return prefab ? Instantiate(*prefab, parent) : nullptr;
}

// ---------------------------------------------------------------- contexts

Container& Container::CreateSubContainer(std::string name, GameObject* root, const InstallFunction& install) {
    // Plain new, because make_unique cannot reach the private constructor.
    children_.push_back(std::unique_ptr<Container>(new Container(engine_, std::move(name), this, scene_)));
    Container& sub = *children_.back();
    sub.keepsObjects_ = keepsObjects_;
    sub.pendingInstall_ = install;
    // Filled and initialized before the runner is attached, so the runner finds a context that is
    // ready. Without an engine there is no runner, and the caller has to tick the sub-context: a
    // parent's Tick does not reach its children.
    sub.Fill(root);
    sub.Initialize();
    if (engine_) {
        GameObject* host =
            root ? root
                 : engine_->CreateGameObject(sub.name_, runnerHost_ ? &runnerHost_->transform() : nullptr);
        if (!root) KeepIfProject(*host);
        sub.AttachRunner(*host);
    }
    return sub;
}

Container* Container::InstantiateSubContainer(std::string name, const Template& prefab, Transform* parent,
                                              const InstallFunction& install) {
    Engine& engine = RequireEngine("an instance of template '" + prefab.name() + "'");
    children_.push_back(std::unique_ptr<Container>(new Container(engine_, std::move(name), this, scene_)));
    Container& sub = *children_.back();
    sub.pendingInstall_ = install;
    GameObject* root = nullptr;
    {
        // Closed before Initialize below, so the root-adopting scope covers just the building of
        // this instance.
        InstantiationScope scope(sub, true);
        root = engine.Instantiate(prefab, parent);
    }
    if (!root) {
        // Drops the new context again, so a failed template leaves no rootless child behind.
        children_.pop_back();
        return nullptr;
    }
    // Inside an outer ActivationHold the hook has not run yet; the tree is injected when the hold ends.
    if (!sub.started_) sub.Fill(root);
    sub.Initialize();
    sub.AttachRunner(*root);
    return &sub;
}

// Sets the root first, so that installers can rely on it, and starts last, when all bindings are
// known. As it ends in Start, started() also tells whether a context has been filled.
void Container::Fill(GameObject* root) {
    root_ = root;
    if (pendingInstall_) {
        // Moved out and cleared before the call, so the function runs at most once. The explicit
        // null is needed, as a moved-from std::function need not be empty.
        InstallFunction install = std::move(pendingInstall_);
        pendingInstall_ = nullptr;
        Reporting("The installation of context '" + name_ + "'", [&] { install(*this); });
    }
    if (root) RunInstallerComponents(*root);
    Start();
}

// Bindings made before an installer throws stay in place, and the next installer still runs.
void Container::RunInstaller(Installer& installer) {
    Reporting("Installer '" + TypeNameOf(typeid(installer)) + "' in context '" + name_ + "'",
              [&] { installer.InstallBindings(*this); });
}

void Container::RunInstallerComponents(GameObject& root) {
    for (InstallerComponent* installer : root.GetComponentsInChildren<InstallerComponent>(true))
        RunInstaller(*installer);
}

// The host object can outlive the container. The weak pointer to alive_ expires with the container
// and lets the runner notice that.
void Container::AttachRunner(GameObject& host) {
    runnerHost_ = &host;
    host.AddComponent<ContextRunner>(*this, std::weak_ptr<int>(alive_));
}

// Only objects without a parent are marked; the others live and die with their parent.
void Container::KeepIfProject(GameObject& object) {
    if (keepsObjects_ && engine_ && !object.transform().parent()) engine_->DontDestroyOnLoad(object);
}

// Null without a root, and also once the root has been destroyed; new objects then get no parent.
Transform* Container::HomeTransform() const {
    return root_ ? &root_->transform() : nullptr;
}

// Searches all descendants, depth first, but does not test this context's own root.
Container* Container::FindRootedAt(const GameObject& object) const {
    for (const auto& child : children_) {
        if (child->root_.get() == &object) return child.get();
        if (Container* deeper = child->FindRootedAt(object)) return deeper;
    }
    return nullptr;
}

// Climbs from the object, itself included, so the innermost root wins. For a Button under Shop,
// where Shop is a root, the second step finds Shop's context. Null means that no sub-context
// encloses the object.
Container* Container::FindContextAbove(const GameObject& object) const {
    for (const GameObject* at = &object; at;) {
        if (Container* found = FindRootedAt(*at)) return found;
        Transform* parent = at->transform().parent();
        at = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

Engine& Container::RequireEngine(const std::string& what) const {
    if (!engine_) Fail("Context '" + name_ + "' has no engine to make " + what, false);
    return *engine_;
}

// ---------------------------------------------------------------- messages

void Container::Fail(const std::string& message, bool nameContext) const {
    // With frames for Shop and, inside it, MoneyStack on Desk, the text ends "while injecting
    // 'MoneyStack' on 'Desk', needed by 'Shop'". The context is named only when no frame is open.
    const auto& frames = shared_->frames;
    if (!frames.empty())
        throw InjectionError(message + " while injecting " + Describe(frames.back()) +
                             NeededBy(frames.size() - 1));
    throw InjectionError(nameContext ? message + " from context '" + name_ + "'" : message);
}

std::string Container::NeededBy(size_t frameCount) const {
    std::string text;
    for (size_t i = frameCount; i-- > 0;) text += ", needed by " + Describe(shared_->frames[i]);
    return text;
}

std::string Container::Describe(const Frame& frame) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about a literal + temporary string.
    std::string text = "'";
    text += TypeNameOf(*frame.type);
    text += "'";
    if (!frame.objectName.empty()) text += " on '" + frame.objectName + "'";
    return text;
}

Container::FrameScope::FrameScope(const Container& container, const void* key, const std::type_info& type,
                                  std::string objectName)
    : shared_(container.shared_.get()) {
    auto& frames = shared_->frames;
    // Compares with every open frame, not just the last. With Menu, A and B open, a second A
    // matches at i = 1 and gives "'A' -> 'B' -> 'A', needed by 'Menu'".
    for (size_t i = 0; key && i < frames.size(); ++i) {
        if (frames[i].key != key) continue;
        std::string chain;
        for (size_t j = i; j < frames.size(); ++j) {
            chain += "'";
            chain += TypeNameOf(*frames[j].type);
            chain += "' -> ";
        }
        throw InjectionError("Circular dependency: " + chain + "'" + TypeNameOf(type) + "'" +
                             container.NeededBy(i));
    }
    // Pushed last: when the constructor throws, the destructor does not run, so nothing must be on
    // the stack yet.
    frames.push_back({key, &type, std::move(objectName)});
}

Container::FrameScope::~FrameScope() {
    // Takes off the newest frame, which is right only while scopes are nested local variables.
    shared_->frames.pop_back();
}

}  // namespace engine
