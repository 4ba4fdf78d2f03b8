#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace engine::testing {

// Writes every trigger and collision callback as "Kind:other" into a journal shared by the scene.
class ContactJournal : public Behaviour {
public:
    explicit ContactJournal(std::vector<std::string>* journal) : journal_(journal) {}

    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", *c.collider); }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", *c.collider); }

    int stays = 0;

private:
    void Note(const char* kind, Collider& other) {
        journal_->push_back(name() + "." + kind + ":" + other.name());
    }
    std::vector<std::string>* journal_;
};

// A headless engine with helpers that build colliders at world positions. Its frames last one fixed step,
// so that every frame runs the physics exactly once.
struct PhysicsScene : ::testing::Test {
    static constexpr float kFrame = 0.02f;

    std::vector<std::string> journal;  // outlives the engine, whose teardown may still write to it
    Engine engine;
    HeadlessDriver driver{engine, kFrame};

    PhysicsWorld& physics() { return engine.physics(); }

    GameObject* Object(const std::string& name, Vector3 position) {
        GameObject* go = engine.CreateGameObject(name);
        go->transform().SetPosition(position);
        return go;
    }
    BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size, bool trigger = false) {
        auto* box = Object(name, position)->AddComponent<BoxCollider>(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    SphereCollider* Ball(const std::string& name, Vector3 position, float radius, bool trigger = false) {
        auto* ball = Object(name, position)->AddComponent<SphereCollider>(radius);
        ball->SetIsTrigger(trigger);
        return ball;
    }
    ContactJournal* Listen(Component* on) { return on->gameObject().AddComponent<ContactJournal>(&journal); }
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : journal) n += e == entry ? 1 : 0;
        return n;
    }
};

}  // namespace engine::testing
