/*
 * Checks that components can be found by their own class, by a base class and by an interface
 * outside the component tree, and that the pointer returned is adjusted to the requested type. One
 * object holds a lamp, a priced shelf and a plain shelf, and the same queries run twice so that a
 * first lookup and a repeated one must agree. The last checks compare type keys directly.
 */
#include "engine/scene/ComponentType.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/Behaviour.h"

namespace engine {
namespace {

// An interface outside the component tree, second among the bases so that reaching it moves the pointer.
class IPriced {
public:
    virtual ~IPriced() = default;
    virtual int Price() const = 0;
};

class Shelf : public Behaviour {
public:
    int items = 3;
};

class PricedShelf : public Shelf, public IPriced {
public:
    // With the initial three items this gives 43, which proves that the call through the interface
    // reaches the right object.
    int Price() const override { return 40 + items; }
};

class Lamp : public Component {};

TEST(ComponentTypeTest, FindsComponentsByTheirClassBasesAndInterfaces) {
    Engine engine;
    GameObject* object = engine.CreateGameObject("Shop");
    Lamp* lamp = object->AddComponent<Lamp>();
    // Added before the plain shelf, so a search for Shelf meets the derived class first and must
    // accept it.
    PricedShelf* priced = object->AddComponent<PricedShelf>();
    Shelf* plain = object->AddComponent<Shelf>();

    // Asked twice: the second answer comes from the table.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(object->GetComponent<Lamp>(), lamp);
        EXPECT_EQ(object->GetComponent<Shelf>(), priced);
        EXPECT_EQ(object->GetComponent<PricedShelf>(), priced);
        IPriced* price = object->GetComponent<IPriced>();
        ASSERT_EQ(price, static_cast<IPriced*>(priced));
        // Compared as void pointers because typed ones would be converted to a common type first,
        // which hides the offset. A lookup that merely reinterpreted the component's address would
        // fail here.
        EXPECT_NE(static_cast<void*>(price), static_cast<void*>(priced));
        EXPECT_EQ(price->Price(), 43);
        EXPECT_EQ(object->GetComponents<Shelf>(), (std::vector<Shelf*>{priced, plain}));
        EXPECT_EQ(object->GetComponents<Behaviour>(), (std::vector<Behaviour*>{priced, plain}));
        EXPECT_EQ(object->GetComponents<Component>().size(), 4u) << "the transform, the lamp and two shelves";
        // A cast to a class the object does not have gives null.
        EXPECT_EQ(ComponentType::Cast<Behaviour>(static_cast<Component*>(lamp)), nullptr);
        EXPECT_EQ(ComponentType::Cast<const IPriced>(static_cast<const Component*>(plain)), nullptr);
        EXPECT_EQ(ComponentType::Cast<const Shelf>(static_cast<const Component*>(plain)), plain);
        EXPECT_EQ(ComponentType::Cast<Transform>(&object->transform()), &object->transform());
    }
    EXPECT_EQ(engine.FindObjectsOfType<IPriced>().size(), 1u);
    EXPECT_NE(ComponentType::KeyOf<Shelf>(), ComponentType::KeyOf<PricedShelf>());
    // Const is not part of the key, so const and plain queries share one answer.
    EXPECT_EQ(ComponentType::KeyOf<const Shelf>(), ComponentType::KeyOf<Shelf>());
    // Asked through the base pointer, the key is still that of the object's actual class.
    EXPECT_EQ(static_cast<Component*>(plain)->typeKey(), ComponentType::KeyOf<Shelf>());
}

}  // namespace
}  // namespace engine
