/*
 * Provides the scene shared by the zone tests: trigger zones wired to one desk, and helpers that
 * are placed by hand. A test moves a helper by setting its position, and the physics steps that
 * follow let the zone notice the overlap. The zone then asks the desk whether it may interact and
 * hands the character over, which the desk records.
 */
#pragma once

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/places/Interactable.h"
#include "game/places/InteractableCharacterZone.h"
#include "tests/game/characters/CharacterScene.h"

namespace hotel::testing {

// An interactable that counts what zones hand to it and can refuse.
struct CountingDesk : engine::Behaviour, Interactable {
    int interactions = 0;
    bool allow = true;
    // Points at a character owned by the scene, and stays null until the first interaction.
    InteractableCharacter* last = nullptr;

    void Interact(InteractableCharacter& character) override {
        ++interactions;
        last = &character;
    }
    bool CanInteract(InteractableCharacter&) override { return allow; }
};

// Zones of 2 x 2 x 2 units and helpers with a solid half-unit box on a kinematic body, moved by hand.
struct ZoneScene : CharacterScene {
    // Far enough away that a helper here touches neither a zone at the origin nor one at x = 10.
    static constexpr engine::Vector3 Outside{20, 0, 0};

    CountingDesk* desk = nullptr;

    ZoneScene() { desk = engine.CreateGameObject("Desk")->AddComponent<CountingDesk>(); }

    InteractableCharacterZone* MakeZone(engine::Vector3 at, float interactTime = 1.0f) {
        engine::GameObject* go = engine.CreateGameObject("Zone");
        go->transform().SetPosition(at);
        // The box reaches 1 unit from the centre on each axis. Being a trigger, it reports
        // characters inside it instead of blocking them.
        go->AddComponent<engine::BoxCollider>(engine::Vector3(2, 2, 2))->SetIsTrigger(true);
        auto* zone = go->AddComponent<InteractableCharacterZone>();
        zone->_interactTime = interactTime;
        // Every zone made here serves the same desk, so interactions counts them together unless a
        // test points the zone elsewhere.
        zone->_interactableObject = &desk->gameObject();
        zone->SetUpgradesController(upgrades);
        return zone;
    }

    InteractableCharacter* MakeHelper(const std::string& name, engine::Vector3 at = Outside) {
        engine::GameObject* go = engine.CreateGameObject(name);
        go->transform().SetPosition(at);
        go->AddComponent<engine::BoxCollider>(engine::Vector3(0.5f, 0.5f, 0.5f));
        auto* body = go->AddComponent<engine::Rigidbody>();
        // With a kinematic body and no gravity, the helper stays exactly where the test puts it.
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        auto* helper = go->AddComponent<InteractableCharacter>();
        helper->SetUpgradesController(upgrades);
        return helper;
    }

    // Changes just the transform. Enter and exit are seen when the driver next steps, so run some
    // frames before checking them.
    static void MoveTo(engine::Component& character, engine::Vector3 at) {
        character.transform().SetPosition(at);
    }
    double now() const { return engine.time().time(); }
};

}  // namespace hotel::testing
