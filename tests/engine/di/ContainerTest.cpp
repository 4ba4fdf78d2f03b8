/*
 * Tests the dependency container with small classes that each ask for something in their Inject
 * method. Bindings are recorded first and objects are made on Start, Initialize or a request;
 * making one object may in turn make those it needs. The Tracked classes write each call to a
 * shared Journal, so a test can compare the exact order of injection, construction, frame calls
 * and disposal. The other classes form chains, cycles and interface pairs, and ErrorOf turns the
 * resulting failures into text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/events/Log.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Writes "<Name>.<call>" for each call it gets; the journal is bound in the container.
template <int N>
class Tracked : public IInitializable, public ITickable, public ILateTickable, public IDisposable {
public:
    // The journal must be fetched first, because Note writes through the pointer.
    void Inject(Injector& injector) {
        injector.Get(journal_);
        Note("Inject");
    }
    void Construct() { Note("Construct"); }
    void Initialize() override { Note("Initialize"); }
    void Tick() override { Note("Tick"); }
    void LateTick() override { Note("LateTick"); }
    void Dispose() override { Note("Dispose"); }

private:
    // Tracked<3> with the call "Tick" adds "T3.Tick".
    void Note(const char* call) { journal_->push_back("T" + std::to_string(N) + "." + call); }
    Journal* journal_ = nullptr;
};

// Needs Tracked<3>, which is lazy: it is made while this one is injected.
class NeedsThree {
public:
    void Inject(Injector& injector) {
        injector.Get(journal_);
        // This request makes Tracked<3> on the spot, so its Inject and Construct lines land before
        // this object's own Construct line.
        injector.Get(three_);
    }
    void Construct() { journal_->push_back("NeedsThree.Construct"); }

private:
    Journal* journal_ = nullptr;
    Tracked<3>* three_ = nullptr;
};

class Balance {};

class Shop {
public:
    void Inject(Injector& injector) { injector.Get(balance_); }

private:
    Balance* balance_ = nullptr;
};

// Needs a Shop, which needs a Balance, so a missing Balance is found two steps down and the error
// has a chain to name.
class MoneyStack {
public:
    void Inject(Injector& injector) { injector.Get(shop_); }

private:
    Shop* shop_ = nullptr;
};

// Keeps its members private; befriending InjectAccess is enough for the container.
class Cashier {
public:
    // The till comes from the caller of Instantiate, while the other members come from bindings.
    explicit Cashier(int till) : till_(till) {}
    Balance* balance() const { return balance_; }
    Shop* optionalShop() const { return shop_; }
    bool constructedAfterInjection() const { return constructedWithBalance_; }
    int till() const { return till_; }

private:
    friend class engine::InjectAccess;
    void Inject(Injector& injector) {
        injector.Get(balance_);
        injector.TryGet(shop_);
    }
    // Records whether the balance was already there, which proves that injection runs before
    // Construct.
    void Construct() { constructedWithBalance_ = balance_ != nullptr; }

    int till_;
    Balance* balance_ = nullptr;
    Shop* shop_ = nullptr;
    bool constructedWithBalance_ = false;
};

// CycleA holds a pointer to CycleB and the reverse, so one of them has to be declared ahead.
class CycleB;
class CycleA {
public:
    void Inject(Injector& injector) { injector.Get(b_); }

private:
    CycleB* b_ = nullptr;
};
class CycleB {
public:
    void Inject(Injector& injector) { injector.Get(a_); }

private:
    CycleA* a_ = nullptr;
};

// The shortest possible cycle. It is bound without AsSingle, so each request would otherwise make
// another object that asks again, without end.
class SelfNeeding {
public:
    void Inject(Injector& injector) { injector.Get(other_); }

private:
    SelfNeeding* other_ = nullptr;
};

class IHub {
public:
    virtual ~IHub() = default;
};
class IPublisher {
public:
    virtual ~IPublisher() = default;
};
// Names both bases in one list; BindInterfacesAndSelfTo<Hub> in a test below makes each of them
// resolve to the same hub.
class Hub : public IHub, public IPublisher {
public:
    using Interfaces = InterfaceList<IHub, IPublisher>;
};

class IPlugin {
public:
    virtual ~IPlugin() = default;
};
class PluginA : public IPlugin {};
class PluginB : public IPlugin {};

// A request that does not throw gives "no error", so a missing failure shows as a plain text
// mismatch. Exceptions of other types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& request) {
    try {
        request();
    } catch (const InjectionError& e) {
        return e.what();
    }
    return "no error";
}

TEST(ContainerTest, EagerObjectsAreMadeAtStartInBindingOrderWithTheirNeedsFirst) {
    Journal journal;
    Container container;
    container.BindInstance(journal);
    container.Bind<Tracked<1>>().AsSingle().NonLazy();
    container.Bind<NeedsThree>().AsSingle().NonLazy();
    container.Bind<Tracked<3>>().AsSingle();
    container.Bind<Tracked<4>>().AsSingle();
    EXPECT_TRUE(journal.empty()) << "binding makes nothing";

    // Start walks the two NonLazy bindings in the order they were made. Tracked<3> is bound after
    // NeedsThree, yet it finishes first because NeedsThree asks for it.
    container.Start();
    EXPECT_EQ(journal,
              (Journal{"T1.Inject", "T1.Construct", "T3.Inject", "T3.Construct", "NeedsThree.Construct"}))
        << "T4 is lazy and never asked for";
}

TEST(ContainerTest, SingleSharesOneObjectAndTransientMakesOnePerRequest) {
    Container container;
    container.Bind<Balance>().AsSingle();
    // Without AsSingle the binding is transient, so the two requests below give different shops.
    container.Bind<Shop>();
    // Two separate bindings with the same concrete type; the comparison goes through dynamic_cast
    // because the two interface pointers have different types and may hold different addresses.
    container.Bind<IHub>().To<Hub>().AsSingle();
    container.Bind<IPublisher>().To<Hub>().AsSingle();
    int factoryCalls = 0;
    container.Bind<PluginA>()
        .FromMethod([&] {
            ++factoryCalls;
            return std::make_unique<PluginA>();
        })
        .AsSingle();

    EXPECT_EQ(&container.Resolve<Balance>(), &container.Resolve<Balance>());
    EXPECT_NE(&container.Resolve<Shop>(), &container.Resolve<Shop>());
    EXPECT_EQ(dynamic_cast<Hub*>(&container.Resolve<IHub>()),
              dynamic_cast<Hub*>(&container.Resolve<IPublisher>()))
        << "singles made with new share one object per concrete type";
    container.Resolve<PluginA>();
    container.Resolve<PluginA>();
    EXPECT_EQ(factoryCalls, 1);

    PluginB lent;
    // Returning a raw pointer rather than a unique_ptr leaves ownership with the test, where the
    // object is a local variable.
    container.Bind<IPlugin>().FromMethod([&](Container&) { return &lent; });
    EXPECT_EQ(&container.Resolve<IPlugin>(), &lent) << "a factory may lend an object it keeps";
}

TEST(ContainerTest, InterfaceBindingsAndResolveAllAcrossParents) {
    Container parent;
    parent.Bind<IPlugin>().To<PluginA>().AsSingle();
    PluginB first, second;
    // The function passed in installs the child's bindings during this call, so the child can be
    // used as soon as it returns.
    Container& child = parent.CreateSubContainer("Child", nullptr, [&](Container& sub) {
        sub.BindInterfacesAndSelfTo<Hub>().AsSingle();
        sub.Bind<IPlugin>().FromInstance(first);
        sub.Bind<IPlugin>().FromInstance(second);
    });

    Hub& hub = child.Resolve<Hub>();
    EXPECT_EQ(static_cast<IHub*>(&hub), &child.Resolve<IHub>());
    EXPECT_EQ(static_cast<IPublisher*>(&hub), &child.Resolve<IPublisher>());

    // The child's bindings come first, in binding order, followed by the parent's.
    std::vector<IPlugin*> plugins = child.ResolveAll<IPlugin>();
    ASSERT_EQ(plugins.size(), 3u);
    EXPECT_EQ(plugins[0], &first);
    EXPECT_EQ(plugins[1], &second);
    EXPECT_NE(dynamic_cast<PluginA*>(plugins[2]), nullptr) << "the parent's binding comes last";
    EXPECT_EQ(parent.ResolveAll<IPlugin>().size(), 1u) << "a parent does not see its child's bindings";
    // Just the child's two bindings are counted, not the parent's third; the nearest context that
    // has the type decides.
    EXPECT_EQ(
        ErrorOf([&] { child.Resolve<IPlugin>(); }),
        "Ambiguous request for 'IPlugin': 2 bindings in context 'Child'; give them ids or use ResolveAll");
}

TEST(ContainerTest, IdsSelectBindings) {
    Container container("Scene");
    Hub project, scene;
    // The same type is bound twice without ambiguity, because a request without an id does not
    // match a binding that has one.
    container.Bind<Hub>().WithId("Project").FromInstance(project);
    container.BindInstance(scene);

    EXPECT_EQ(&container.Resolve<Hub>(), &scene);
    EXPECT_EQ(&container.Resolve<Hub>("Project"), &project);
    EXPECT_EQ(container.TryResolve<Hub>("Other"), nullptr);
    EXPECT_EQ(ErrorOf([&] { container.Resolve<Hub>("Other"); }),
              "Unable to resolve 'Hub' with id 'Other' from context 'Scene'");
}

TEST(ContainerTest, PlainObjectsAreConstructedAfterInjection) {
    Container container;
    container.Bind<Balance>().AsSingle();

    Cashier& cashier = container.Instantiate<Cashier>(7);
    EXPECT_EQ(cashier.till(), 7);
    EXPECT_EQ(cashier.balance(), &container.Resolve<Balance>());
    EXPECT_EQ(cashier.optionalShop(), nullptr) << "TryGet leaves a missing binding empty";
    EXPECT_TRUE(cashier.constructedAfterInjection());
}

TEST(ContainerTest, MissingBindingNamesTheTypeAndWhoAskedForIt) {
    Container container("Hotel");
    container.Bind<Shop>().AsSingle();

    // Instantiate makes a new object outside the bindings, so the path starts at Shop. In the next
    // check MoneyStack reaches Shop through its binding, and the message adds who needed it.
    EXPECT_EQ(ErrorOf([&] { container.Instantiate<Shop>(); }),
              "Unable to resolve 'Balance' while injecting 'Shop'");
    EXPECT_EQ(ErrorOf([&] { container.Instantiate<MoneyStack>(); }),
              "Unable to resolve 'Balance' while injecting 'Shop', needed by 'MoneyStack'");
    EXPECT_EQ(ErrorOf([&] { container.Resolve<Balance>(); }),
              "Unable to resolve 'Balance' from context 'Hotel'");

    // Adding the binding afterwards is enough to recover; the container needs no reset after a
    // failed request.
    container.Bind<Balance>().AsSingle();
    EXPECT_NO_THROW(container.Instantiate<MoneyStack>()) << "the failed single was not kept half made";
}

TEST(ContainerTest, CircularDependenciesFailInsteadOfHanging) {
    Container container;
    container.Bind<CycleA>().AsSingle();
    container.Bind<CycleB>().AsSingle();
    container.Bind<SelfNeeding>();

    // CycleA is still being made when CycleB asks for it, and the message lists the path from the
    // first request back to it.
    EXPECT_EQ(ErrorOf([&] { container.Resolve<CycleA>(); }),
              "Circular dependency: 'CycleA' -> 'CycleB' -> 'CycleA'");
    EXPECT_EQ(ErrorOf([&] { container.Resolve<CycleA>(); }),
              "Circular dependency: 'CycleA' -> 'CycleB' -> 'CycleA'")
        << "nothing of the failed attempt was kept";
    // Shop is not bound here, so the message would name CycleA if the earlier failures had left
    // anything on the path.
    EXPECT_EQ(ErrorOf([&] { container.Instantiate<MoneyStack>(); }),
              "Unable to resolve 'Shop' while injecting 'MoneyStack'")
        << "the request path is clean again";
    EXPECT_EQ(ErrorOf([&] { container.Resolve<SelfNeeding>(); }),
              "Circular dependency: 'SelfNeeding' -> 'SelfNeeding'");
}

TEST(ContainerTest, RolesRunInOrderOfMakingAndDisposeInReverse) {
    // The journal lives outside the block so that it outlasts the container and would also catch
    // lines written by the container's destructor.
    Journal journal;
    {
        Container container;
        container.BindInstance(journal);
        container.Bind<Tracked<1>>().AsSingle().NonLazy();
        container.Bind<Tracked<2>>().AsSingle().NonLazy();
        container.Bind<Tracked<3>>().AsSingle();
        container.Initialize();
        container.Tick();
        container.LateTick();
        // Drops the lines of the first two objects, so the comparison starts with the late one.
        journal.clear();

        // Made after Initialize has run, this object is initialized during the request and joins
        // the end of the tick order.
        container.Resolve<Tracked<3>>();
        container.Tick();
        container.Dispose();
        container.Tick();
    }
    EXPECT_EQ(journal, (Journal{"T3.Inject", "T3.Construct", "T3.Initialize", "T1.Tick", "T2.Tick", "T3.Tick",
                                "T3.Dispose", "T2.Dispose", "T1.Dispose"}))
        << "a late object is initialized at once; nothing runs after Dispose, and only once";
}

TEST(ContainerTest, InstancesBoundUnderRoleTypesTakeTheirRoles) {
    Journal journal;
    Tracked<5> plain;
    Container container;
    container.BindInstance(journal);
    // The object is bound as ITickable and as itself, so Initialize and Dispose are not called on
    // it although the class has both. There is no Construct line either, as the container did not
    // make it.
    container.Bind<ITickable, Tracked<5>>().FromInstance(plain);
    container.Initialize();
    container.Tick();
    container.Dispose();
    EXPECT_EQ(journal, (Journal{"T5.Inject", "T5.Tick"}))
        << "injected, ticked, and only in the roles it is bound as";
}

TEST(ContainerTest, ReadableTypeNames) {
    // Names come without their namespaces, inside template arguments too.
    EXPECT_EQ(TypeNameOf<Balance>(), "Balance");
    EXPECT_EQ(TypeNameOf<Tracked<2>>(), "Tracked<2>");
    EXPECT_EQ(TypeNameOf<std::vector<Hub*>>(), "vector<Hub*, allocator<Hub*> >");
}

}  // namespace
}  // namespace engine
