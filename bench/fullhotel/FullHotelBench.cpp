// A synthetic full hotel built from engine parts: two storeys joined by stairs, 40 furnished places with
// their service zones, 30 guests walking from place to place, 200 UI elements and a following camera, about
// 2,000 objects in all. Prints the frame time (p50, p99) of a headless frame and the heap allocations of a
// steady frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/tween/AllocationCounter.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavFloor.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

constexpr int kStoreys = 2;
constexpr int kPlacesPerStorey = 20;
constexpr int kGuests = 30;
// Counts the back wall and the counter, so BuildPlaces adds 41 - 2 = 39 pieces of decor to a
// place.
constexpr int kFurniturePerPlace = 41;
constexpr int kUiPanels = 20;
constexpr int kUiElementsPerPanel = 9;  // with its panel, 10 UI elements per panel
constexpr float kStoreyHeight = 4.0f;
constexpr float kFloorX = 60.0f, kFloorZ = 40.0f;

// A place of the hotel: a service zone that counts the guests inside and serves them on a timer.
class Place : public Behaviour {
public:
    // Where guests are sent: the floor point in the middle of the zone.
    Vector3 spot;
    // One per collider in the zone, not per Guest; the count holds as long as each enter is
    // matched by an exit.
    int inside = 0;
    long served = 0;

    void OnTriggerEnter(Collider&) override { ++inside; }
    void OnTriggerExit(Collider&) override { --inside; }

protected:
    void Start() override { StartRoutine(Serve()); }

private:
    // Runs for as long as the place does. Each round adds everyone inside at that moment, so a
    // guest who stays through two rounds counts twice: 3 guests over two rounds add 6.
    Routine Serve() {
        for (;;) {
            co_await WaitForSeconds{1.5f};
            served += inside;
        }
    }
};

// A guest walks to a place, stays a moment and walks on to another one, up and down the stairs.
class Guest : public Behaviour {
public:
    // WalkOn and Update use these three pointers unchecked, so they must be set before Start runs.
    std::vector<Place*>* places = nullptr;
    Random* random = nullptr;
    NavMeshAgent* agent = nullptr;
    // Seconds left to wait; it runs down only while the agent has no path.
    float stay = 0.0f;
    long visits = 0;

protected:
    void Start() override { WalkOn(); }
    void Update() override {
        // The wait begins on arrival, not on setting out. A guest left without a path waits out
        // the same time and then draws a new place, so it does not stand still for good.
        if (agent->hasPath()) return;
        stay -= engine().time().deltaTime();
        if (stay <= 0.0f) WalkOn();
    }

private:
    void WalkOn() {
        // The index is valid only if Range leaves out its upper end. The draw may also give the
        // place the guest is already at.
        Place* next = (*places)[static_cast<std::size_t>(random->Range(0, static_cast<int>(places->size())))];
        agent->SetDestination(next->spot);
        stay = random->Range(0.5f, 2.0f);
        // Counts walks begun, not arrivals, so a walk still under way is in the total.
        ++visits;
    }
};

// A progress bar on the UI that fills over and over, and a counter that changes now and then.
class Gauge : public Behaviour {
public:
    Image* fill = nullptr;
    Text* label = nullptr;
    float speed = 0.2f;
    // No fill gives -1, so the first Update always sets the label.
    int shown = -1;

protected:
    void Update() override {
        float amount = fill->fillAmount() + speed * engine().time().deltaTime();
        // Keeps the remainder instead of starting at zero, so the speed stays even across the
        // wrap. One subtraction is enough while a frame adds less than a whole fill.
        if (amount > 1.0f) amount -= 1.0f;
        fill->SetFillAmount(amount);
        // Tenths of the fill, from 0 to 10: 0.57 gives 5 and reads "busy". SetText therefore runs
        // about ten times per fill, though the word changes only twice.
        const int percent = static_cast<int>(amount * 10.0f);
        if (percent != shown) {
            shown = percent;
            label->SetText(percent >= 5 ? "busy" : "calm");
        }
    }
};

// Makes a box centred on `at`, which is a world position even under a parent: BuildPlaces passes
// coordinates that already include the room's. The size is a local scale, so it is true to the
// metre only under an unscaled parent.
GameObject* Solid(Engine& engine, const char* name, Vector3 at, Vector3 size, Transform* parent, Color color,
                  bool obstacle) {
    GameObject* go = engine.CreateGameObject(name, parent);
    go->transform().SetPosition(at);
    go->transform().SetLocalScale(size);
    go->AddComponent<BoxCollider>();
    MeshRenderer::AddPrimitive(*go, PrimitiveType::Box, color)->SetStatic(true);
    if (obstacle) go->AddComponent<NavObstacle>();
    return go;
}

// Guests keep the address of `places`, so a Hotel must stay where it is while frames run.
struct Hotel {
    std::vector<Place*> places;
    std::vector<Guest*> guests;
    int objects = 0;
};

// Floors are centred on half their size, so a storey spans x 0 to 60 and z 0 to 40, and the other
// builders count from its corner.
void BuildStoreys(Engine& engine) {
    for (int storey = 0; storey < kStoreys; ++storey) {
        const float y = storey * kStoreyHeight;
        GameObject* floor = engine.CreateGameObject("Floor");
        floor->transform().SetPosition({kFloorX / 2, y, kFloorZ / 2});
        floor->AddComponent<NavFloor>()->SetSize(kFloorX, kFloorZ);
        // The slab is 0.2 thick and lowered by 0.1, which puts its top level with the floor guests
        // walk on.
        floor->AddComponent<BoxCollider>(Vector3{kFloorX, 0.2f, kFloorZ}, Vector3{0, -0.1f, 0});
        // Outer walls.
        Solid(engine, "Wall", {kFloorX / 2, y + 1.5f, 0.1f}, {kFloorX, 3, 0.2f}, nullptr, Color::white(),
              true);
        Solid(engine, "Wall", {kFloorX / 2, y + 1.5f, kFloorZ - 0.1f}, {kFloorX, 3, 0.2f}, nullptr,
              Color::white(), true);
        Solid(engine, "Wall", {0.1f, y + 1.5f, kFloorZ / 2}, {0.2f, 3, kFloorZ}, nullptr, Color::white(),
              true);
        Solid(engine, "Wall", {kFloorX - 0.1f, y + 1.5f, kFloorZ / 2}, {0.2f, 3, kFloorZ}, nullptr,
              Color::white(), true);
    }
    // The stairs: one link from the ground floor up to the second. It is made once, outside the
    // loop, so a third storey would need a link of its own.
    engine.navigation().AddLink(
        {{kFloorX / 2, 0.0f, kFloorZ / 2}, {kFloorX / 2 + 4.0f, kStoreyHeight, kFloorZ / 2}});
}

// Places stand in two rows of ten per storey, each a 5 m room with a counter, furniture and a zone.
void BuildPlaces(Engine& engine, Hotel& hotel) {
    for (int storey = 0; storey < kStoreys; ++storey) {
        for (int i = 0; i < kPlacesPerStorey; ++i) {
            // Ten to a row, 5.6 m apart: x runs from 3.0 to 53.4, which leaves 0.6 m between the 5
            // m back walls. More than 20 places per storey would land on top of the second row.
            const float x = 3.0f + (i % 10) * 5.6f;
            const float z = i < 10 ? 6.0f : kFloorZ - 6.0f;
            const float y = storey * kStoreyHeight;
            GameObject* room = engine.CreateGameObject("Place");
            room->transform().SetPosition({x, y, z});
            // A 2 m cube raised by 1 m, so that it stands on the floor around the spot.
            auto* zone = room->AddComponent<BoxCollider>(Vector3{2.0f, 2.0f, 2.0f}, Vector3{0, 1, 0});
            zone->SetIsTrigger(true);
            auto* place = room->AddComponent<Place>();
            place->spot = {x, y, z};
            hotel.places.push_back(place);
            // Its back wall and counter stand in the way; the rest is decoration.
            const float back = i < 10 ? -2.5f : 2.5f;
            Solid(engine, "BackWall", {x, y + 1.5f, z + back}, {5.0f, 3, 0.2f}, &room->transform(),
                  Color::white(), true);
            Solid(engine, "Counter", {x, y + 0.5f, z + back * 0.6f}, {2.0f, 1, 0.6f}, &room->transform(),
                  Color(0.6f, 0.4f, 0.2f, 1), true);
            for (int f = 0; f < kFurniturePerPlace - 2; ++f) {
                GameObject* item = engine.CreateGameObject("Decor", &room->transform());
                // Six to a row across the back wall, each row 0.05 higher, above the guests'
                // heads.
                item->transform().SetLocalPosition(
                    {-2.0f + (f % 6) * 0.8f, 2.6f + (f / 6) * 0.05f, back * 0.9f});
                item->transform().SetLocalScale({0.3f, 0.3f, 0.3f});
                MeshRenderer::AddPrimitive(*item, f % 2 ? PrimitiveType::Sphere : PrimitiveType::Box,
                                           Color(0.9f, 0.8f, 0.5f, 1))
                    ->SetStatic(true);
            }
        }
    }
}

// Needs the places built first. Guests alternate between storeys and start midway between the
// rows; the x repeats every ten, so guests 0, 10 and 20 share a starting point.
void BuildGuests(Engine& engine, Hotel& hotel, Random& random) {
    for (int g = 0; g < kGuests; ++g) {
        const int storey = g % kStoreys;
        GameObject* body = engine.CreateGameObject("Guest");
        body->transform().SetPosition({10.0f + (g % 10) * 4.0f, storey * kStoreyHeight, kFloorZ / 2});
        // Kinematic, so the agent moves the guest and physics forces do not.
        body->AddComponent<Rigidbody>()->SetIsKinematic(true);
        body->AddComponent<CapsuleCollider>(0.3f, 1.8f, 1, Vector3{0, 0.9f, 0});
        auto* agent = body->AddComponent<NavMeshAgent>();
        agent->SetSpeed(2.5f);
        // Well inside the zone's 1 m half width, so a guest who stops here is counted by the
        // place.
        agent->SetStoppingDistance(0.3f);
        for (const char* part : {"Head", "Torso", "Shadow"}) {
            GameObject* piece = engine.CreateGameObject(part, &body->transform());
            piece->transform().SetLocalPosition({0, part[0] == 'H' ? 1.6f : 0.9f, 0});
            MeshRenderer::AddPrimitive(*piece, PrimitiveType::Capsule, Color(0.3f, 0.5f, 0.9f, 1));
        }
        auto* guest = body->AddComponent<Guest>();
        guest->places = &hotel.places;
        guest->random = &random;
        guest->agent = agent;
        hotel.guests.push_back(guest);
    }
}

// Follows the first guest, so at least one must have been built.
void BuildCamera(Engine& engine, Hotel& hotel) {
    GameObject* camera = engine.CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    camera->AddComponent<CameraBrain>();
    GameObject* follow = engine.CreateGameObject("Follow Camera");
    auto* virtualCamera = follow->AddComponent<VirtualCamera>();
    virtualCamera->SetFollow(&hotel.guests.front()->transform());
    virtualCamera->SetFollowOffset({0, 12, -10});
    virtualCamera->SetLookAt(&hotel.guests.front()->transform());
    virtualCamera->SetPriority(10);
    engine.CreateGameObject("Overview Camera")->AddComponent<VirtualCamera>()->SetPriority(1);
}

RectTransform* UiObject(Engine& engine, const char* name, Transform* parent) {
    GameObject* go = engine.CreateGameObject(name, parent);
    return go->UseTransform<RectTransform>();
}

void BuildUi(Engine& engine) {
    RectTransform* root = UiObject(engine, "Canvas", nullptr);
    root->gameObject().AddComponent<Canvas>();
    root->gameObject().AddComponent<CanvasScaler>()->SetScaleMode(
        CanvasScaler::ScaleMode::ScaleWithScreenSize);
    for (int p = 0; p < kUiPanels; ++p) {
        RectTransform* panel = UiObject(engine, "Panel", root);
        // A grid of five columns and four rows.
        panel->SetAnchoredPosition({-400.0f + (p % 5) * 200.0f, -600.0f + (p / 5) * 300.0f});
        panel->SetSizeDelta({180, 280});
        panel->gameObject().AddComponent<Image>();
        panel->gameObject().AddComponent<VerticalLayoutGroup>()->SetSpacing(4);
        Image* fill = nullptr;
        Text* label = nullptr;
        // Elements 0, 3 and 6 are labels, the rest icons. `label` and `fill` end up as the last of
        // each, elements 6 and 8, and these are the two the gauge changes. With fewer than two
        // elements `fill` would stay null, which Gauge does not check.
        for (int e = 0; e < kUiElementsPerPanel; ++e) {
            RectTransform* element = UiObject(engine, e % 3 == 0 ? "Label" : "Icon", panel);
            element->SetSizeDelta({160, 24});
            if (e % 3 == 0) {
                label = element->gameObject().AddComponent<Text>();
                label->SetText("calm");
            } else {
                fill = element->gameObject().AddComponent<Image>();
                fill->SetType(Image::Type::Filled);
            }
        }
        auto* gauge = panel->gameObject().AddComponent<Gauge>();
        gauge->fill = fill;
        gauge->label = label;
        // From 0.1 to 0.48 fills a second, so the panels drift apart instead of all changing in
        // the same frame.
        gauge->speed = 0.1f + 0.02f * p;
    }
}

// Counts the object itself and everything below it. The builders make 10 for the storeys, 1,680
// for the places, 120 for the guests, 3 for the cameras and 201 for the UI: 2,014.
int CountObjects(const Transform& t) {
    int n = 1;
    for (const Transform* child : t.children()) n += CountObjects(*child);
    return n;
}

// Sorts its own copy, so the caller's order stays. The index is rounded down: of 3,000 values,
// 0.99 takes index 2969. The list must not be empty.
double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const std::size_t at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[at];
}

}  // namespace

int main() {
    Engine engine;
    HeadlessDriver driver(engine);
    Random random(7);
    Hotel hotel;
    // The order matters: guests need the places, and the camera needs a guest.
    BuildStoreys(engine);
    BuildPlaces(engine, hotel);
    BuildGuests(engine, hotel, random);
    BuildCamera(engine, hotel);
    BuildUi(engine);
    for (const GameObject* root : engine.activeScene().GetRootGameObjects())
        hotel.objects += CountObjects(root->transform());

    // A minute to settle: every guest has walked the hotel, and the lists and paths have grown to their
    // sizes.
    driver.Step(3600);
    const int frames = 3000;
    std::vector<double> ms;
    // Reserved before the count begins, or the growing list would show up as allocations of the
    // frames.
    ms.reserve(frames);
    const long allocationsBefore = AllocationCount();
    long allocatingFrames = 0;
    for (int f = 0; f < frames; ++f) {
        const long before = AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        driver.Step();
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        // Tells rare bursts from a steady trickle: 30 allocations in one frame or spread over 30
        // both average 0.010.
        if (AllocationCount() != before) ++allocatingFrames;
    }
    const long allocations = AllocationCount() - allocationsBefore;
    // Both totals run from the first frame, so they include the minute of settling.
    long visits = 0, served = 0;
    for (const Guest* guest : hotel.guests) visits += guest->visits;
    for (const Place* place : hotel.places) served += place->served;

    std::printf("fullhotel_objects = %d count\n", hotel.objects);
    std::printf("fullhotel_frame_p50_ms = %.4f ms\n", Percentile(ms, 0.50));
    std::printf("fullhotel_frame_p99_ms = %.4f ms\n", Percentile(ms, 0.99));
    std::printf("fullhotel_allocations_per_steady_frame = %.3f count\n",
                static_cast<double>(allocations) / frames);
    std::printf("fullhotel_allocating_frames = %ld count\n", allocatingFrames);
    std::printf("fullhotel_guest_visits = %ld count\n", visits);
    std::printf("fullhotel_guests_served = %ld count\n", served);
    return 0;
}
