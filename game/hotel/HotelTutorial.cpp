/*
 * Turns the designer's list of tutorial steps into a linked chain of step components in the scene
 * being built. For each entry BuildStep makes an object with one step component and resolves the
 * places, zones and buttons it names through a StepResolver of its own; an entry that cannot be
 * resolved is logged, its object destroyed and null returned. Build links the steps that remain,
 * gives the first to the Tutorial and collects what is to be hidden at the start. Lookups happen
 * once, during the build, so the named objects must already be in the scene.
 */
#include "game/hotel/HotelTutorial.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeName.h"
#include "engine/ui/Button.h"
#include "game/characters/Player.h"
#include "game/core/TutorialInstaller.h"
#include "game/hotel/TutorialTunables.h"
#include "game/places/ActionState.h"
#include "game/places/InteractableCharacterZone.h"
#include "game/places/InteractablePlayerZone.h"
#include "game/places/Place.h"
#include "game/ui/AboveArrow.h"
#include "game/ui/BuyStep.h"
#include "game/ui/CleaningStep.h"
#include "game/ui/ClickButtonStep.h"
#include "game/ui/EarnMoneyStep.h"
#include "game/ui/GuestSpawnStep.h"
#include "game/ui/LastStep.h"
#include "game/ui/PlayerArrow.h"
#include "game/ui/Tutorial.h"
#include "game/ui/ZoneInteractStep.h"

namespace hotel {

namespace {

constexpr const char* kAboveArrow = "AboveArrow";

// Unlit shading shows the marker in its data colour whatever the scene's lighting.
void AddMarker(engine::GameObject& object, engine::Color color) {
    engine::MeshRenderer::AddPrimitive(object, engine::PrimitiveType::Box, color)
        ->material()
        .SetShading(engine::ShadingModel::Unlit);
}

// Finds what the steps name in the scene being built and reports what it cannot find.
class StepResolver {
public:
    // One resolver serves one step. The log prefix carries the zero-based position in the data, so
    // index 2 of kind "Buy" gives "Tutorial data: steps[2] (Buy)".
    StepResolver(engine::Engine& engine, std::size_t index, const TutorialTunables::Step& step)
        : engine_(&engine),
          entry_("Tutorial data: steps[" + std::to_string(index) + "] (" + step.kind + ")") {
        // Should two places share an id, the one found last replaces the earlier one.
        for (Place* place : engine.FindObjectsOfType<Place>(true)) places_[place->Id()] = place;
    }

    // An empty path counts as a failure and is not passed to the scene, so callers must test
    // optional names such as the destination or the hint before asking.
    engine::GameObject* Object(const std::string& path) {
        engine::GameObject* found = path.empty() ? nullptr : engine_->activeScene().Find(path);
        if (!found) Fail("names no object \"" + path + "\"");
        return found;
    }
    template <class T>
    T* Component(const std::string& path) {
        engine::GameObject* object = Object(path);
        T* found = object ? object->GetComponent<T>() : nullptr;
        // A missing object was already reported by Object, so only an object that exists without
        // the component is a new problem here.
        if (object && !found)
            Fail("finds no " + engine::DemangledTypeName(typeid(T)) + " on \"" + path + "\"");
        return found;
    }
    Place* PlaceById(const std::string& id) {
        auto it = places_.find(id);
        if (it == places_.end()) {
            Fail("names no place \"" + id + "\"");
            return nullptr;
        }
        return it->second;
    }
    bool ok() const { return ok_; }

private:
    // Only the first problem of a step is logged, since later ones often follow from it: a Buy
    // step with a wrong place id usually lacks its buy zone too. Once cleared, ok_ stays false.
    void Fail(const std::string& problem) {
        if (ok_) engine::Log::Error(entry_ + " " + problem + "; the step is left out");
        ok_ = false;
    }

    engine::Engine* engine_;
    std::string entry_;
    std::map<std::string, Place*> places_;
    bool ok_ = true;
};

// Returns null for a step that is left out. Lookups carry on after a failure and ok() is checked
// at the end, so any pointer found in between may be null and must be tested before it is used.
TutorialStep* BuildStep(engine::Engine& engine, engine::GameObject& holder, std::size_t index,
                        const TutorialTunables::Step& data, Player& player) {
    StepResolver find(engine, index, data);
    engine::GameObject* object =
        engine.CreateGameObject(data.kind + "Step " + std::to_string(index), &holder.transform());
    // Without a destination in the data the step points at the fallback, which may itself be null
    // without failing the step. A destination that is given but not found does fail it.
    auto destination = [&](engine::Transform* fallback) -> engine::Transform* {
        if (data.destination.empty()) return fallback;
        engine::GameObject* target = find.Object(data.destination);
        return target ? &target->transform() : nullptr;
    };
    TutorialStep* step = nullptr;
    if (data.kind == "EarnMoney") {
        auto* earn = object->AddComponent<EarnMoneyStep>();
        earn->_moneyToEarn = data.money;
        earn->_destination = destination(&player.transform());
        step = earn;
    } else if (data.kind == "Buy") {
        auto* buy = object->AddComponent<BuyStep>();
        buy->_placeToBuy = find.PlaceById(data.place);
        engine::GameObject* zone = find.Object("BuyZone " + data.place);
        buy->_buyView = zone;
        // The inner marker is optional: it is looked up directly in the scene, so its absence does
        // not fail the step and the arrow target falls back to the buy zone itself.
        engine::GameObject* marker =
            zone ? engine.activeScene().Find("BuyZone " + data.place + "/Gate/Zone") : nullptr;
        buy->_destination = destination(marker ? &marker->transform() : zone ? &zone->transform() : nullptr);
        step = buy;
    } else if (data.kind == "GuestSpawn") {
        auto* spawn = object->AddComponent<GuestSpawnStep>();
        spawn->_destination = destination(&player.transform());
        step = spawn;
    } else if (data.kind == "ZoneInteract" || data.kind == "Cleaning") {
        ZoneInteractStep* zoneStep = nullptr;
        if (data.kind == "Cleaning") {
            auto* cleaning = object->AddComponent<CleaningStep>();
            Place* place = find.PlaceById(data.place);
            cleaning->_actionState =
                place ? place->gameObject().GetComponentInChildren<ActionState>(true) : nullptr;
            // This error bypasses the resolver, so ok() stays true; the null _actionState is what
            // drops the step further down.
            if (place && !cleaning->_actionState)
                engine::Log::Error("Tutorial data: steps[" + std::to_string(index) +
                                   "] (Cleaning): place \"" + data.place +
                                   "\" has no in-use state; the step is left out");
            zoneStep = cleaning;
        } else {
            zoneStep = object->AddComponent<ZoneInteractStep>();
        }
        zoneStep->_isPlayerZone = data.playerZone;
        if (data.playerZone)
            zoneStep->_interactablePlayerZone = find.Component<InteractablePlayerZone>(data.zone);
        else
            zoneStep->_interactableCharacterZone = find.Component<InteractableCharacterZone>(data.zone);
        // Component returned the zone's component, so its object is looked up again to serve as
        // the fallback target. After an earlier failure the search is skipped, as the step will be
        // dropped anyway.
        engine::GameObject* zone = find.ok() ? engine.activeScene().Find(data.zone) : nullptr;
        zoneStep->_destination = destination(zone ? &zone->transform() : nullptr);
        // Catches both a place that was not found and a place without an ActionState; each has
        // been logged by now.
        if (data.kind == "Cleaning" && !static_cast<CleaningStep*>(zoneStep)->_actionState) {
            engine.Destroy(object);
            return nullptr;
        }
        step = zoneStep;
    } else if (data.kind == "ClickButton") {
        auto* click = object->AddComponent<ClickButtonStep>();
        click->_buttonToClick = find.Component<engine::Button>(data.button);
        click->_enterDelay = data.delay;
        // The hint is optional. When present it is switched off during the build, so it is not on
        // show before the step is reached.
        if (!data.hint.empty()) {
            click->_model = find.Object(data.hint);
            if (click->_model) click->_model->SetActive(false);
        }
        step = click;
    } else if (data.kind == "Last") {
        step = object->AddComponent<LastStep>();
    } else {
        engine::Log::Error("Tutorial data: steps[" + std::to_string(index) + "] has the unknown kind \"" +
                           data.kind + "\"; the step is left out");
        engine.Destroy(object);
        return nullptr;
    }
    // The object was created before the lookups ran, so a failed step has to take it out of the
    // scene again.
    if (!find.ok()) {
        engine.Destroy(object);
        return nullptr;
    }
    return step;
}

}  // namespace

Tutorial* HotelTutorial::Build(engine::Engine& engine, engine::GameObject& installers, Player& player) {
    TutorialTunables tunables;
    tunables.LoadFile(engine.AssetPath("Hotel/Tutorial.json"));
    return Build(engine, installers, player, tunables);
}

Tutorial* HotelTutorial::Build(engine::Engine& engine, engine::GameObject& installers, Player& player,
                               const TutorialTunables& t) {
    // The lambda captures the tunables by value: the first form of Build passes a local that is
    // gone once it returns, and a reference kept by the registered template would dangle.
    engine::Template& aboveArrow = engine.templates().Register(kAboveArrow, [t](engine::GameObject& root) {
        root.AddComponent<AboveArrow>();
        engine::GameObject* look = root.engine().CreateGameObject("Look", &root.transform());
        look->transform().SetLocalPosition({0, t.aboveArrowHeight, 0});
        look->transform().SetLocalScale(t.aboveArrowSize);
        AddMarker(*look, t.aboveArrowColor);
    });

    // The pivot sits at the worker's origin, 4 cm up, and the tip lies arrowOffset along the
    // pivot's z. Turning the pivot therefore swings the tip round the worker at a constant
    // distance.
    engine::GameObject* pivot = engine.CreateGameObject("TutorialArrow", &player.transform());
    pivot->transform().SetLocalPosition({0, 0.04f, 0});
    engine::GameObject* tip = engine.CreateGameObject("Tip", &pivot->transform());
    tip->transform().SetLocalPosition({0, 0, t.arrowOffset});
    tip->transform().SetLocalScale(t.arrowSize);
    AddMarker(*tip, t.arrowColor);
    pivot->SetActive(false);
    auto* arrow = player.gameObject().AddComponent<PlayerArrow>();
    arrow->Model = pivot;
    arrow->_hideDistance = t.hideDistance;

    engine::GameObject* holder = engine.CreateGameObject("Tutorial");
    auto* tutorial = holder->AddComponent<Tutorial>();
    installers.AddComponent<TutorialInstaller>(tutorial, arrow, &aboveArrow);

    std::vector<TutorialStep*> chain;
    std::set<std::string> bought;
    // The index passed on is the position in the data, not in the chain, so logs and object names
    // match the file even after a step is dropped. Only Buy steps that were really built enter
    // `bought`.
    for (std::size_t i = 0; i < t.steps.size(); ++i) {
        if (TutorialStep* step = BuildStep(engine, *holder, i, t.steps[i], player)) {
            chain.push_back(step);
            if (t.steps[i].kind == "Buy") bought.insert(t.steps[i].place);
        }
    }
    // Linking waits until all steps are built, so gaps close up: if step 1 of 0, 1, 2 is dropped,
    // 0 leads to 2. Writing i + 1 < size avoids the unsigned wrap that size - 1 would give on an
    // empty chain.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) chain[i]->_nextStep = chain[i + 1];
    // The final step is flagged only if it is a LastStep; a chain that ends in another kind gets
    // false.
    if (!chain.empty()) chain.back()->_isLastStep = dynamic_cast<LastStep*>(chain.back()) != nullptr;
    tutorial->_firstStep = chain.empty() ? nullptr : chain.front();

    // Objects are only collected here, not deactivated. An unknown path is logged and the rest of
    // the list still counts.
    for (const std::string& path : t.hideOnStart) {
        if (engine::GameObject* hidden = engine.activeScene().Find(path))
            tutorial->_hideOnTutorialStart.push_back(hidden);
        else
            engine::Log::Error("Tutorial data: hideOnStart names no object \"" + path + "\"");
    }
    if (t.hideOtherBuyZones) {
        for (engine::GameObject* root : engine.activeScene().GetRootGameObjects()) {
            const std::string& name = root->name();
            const std::string prefix = "BuyZone ";
            // rfind with position 0 matches only at the start of the name. "BuyZone Gym" yields
            // the id "Gym", and the zone is left visible if a built Buy step needs it. Only root
            // objects are examined.
            if (name.rfind(prefix, 0) == 0 && !bought.count(name.substr(prefix.size())))
                tutorial->_hideOnTutorialStart.push_back(root);
        }
    }
    return tutorial;
}

}  // namespace hotel
