/*
 * Builds a complete demo scene in code and keeps it moving. The registered builder makes the world
 * and the worker first, then passes the worker's DemoWalker to the camera and HUD builders, which
 * fill in its handles to the overview camera, ring and joystick. From then on DemoWalker's Update
 * reads input each frame, moves the worker, feeds the animator and turns the ring. Control comes
 * back from the HUD through two callbacks: the button flips the walker's carrying flag and the
 * slider sets the weight of the post-process volume.
 */
#include "DemoScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace hotel {

using namespace engine;

namespace {

// Half the side of the square floor, so the floor is 18 by 18 and the walls stand at 9 from the
// middle.
constexpr float kFloorHalf = 9.0f;
constexpr float kWalkSpeed = 4.0f;

// Steers the worker from the joystick, falling back to the keyboard axes, and keeps the demo's moving
// parts going.
class DemoWalker : public Behaviour {
public:
    // Build and the builders it calls set these after the component is added. Each one is tested
    // before use, so the walker still works with any of them unset.
    Handle<FloatingJoystick> joystick;
    Handle<Image> ring;
    Handle<VirtualCamera> overview;
    Handle<ParticleBurst> burst;
    // The one record of the carry state: Update copies it to the animator and to the boxes, so
    // code that changes it has nothing else to refresh.
    bool carrying = true;

    // Reached from the C key and from the HUD button. The burst plays on picking up and on putting
    // down alike.
    void ToggleCarry() {
        carrying = !carrying;
        if (burst) burst->Play();
    }

protected:
    // Stacks three boxes on the figure's hands. Without a figure or hands the list stays empty,
    // and walking works as before.
    void Start() override {
        auto* figure = GetComponent<CharacterFigure>();
        if (!figure || !figure->hands()) return;
        const Color colors[] = {Color(0.95f, 0.55f, 0.2f), Color(0.3f, 0.75f, 0.95f),
                                Color(0.95f, 0.85f, 0.3f)};
        for (int i = 0; i < 3; ++i) {
            GameObject* item = engine().CreateGameObject("CarriedBox", figure->hands());
            // Centres sit at 0.09, 0.28 and 0.47. Each box is 0.17 high and the step is 0.19,
            // which leaves a gap of 0.02 between them.
            item->transform().SetLocalPosition({0, 0.09f + 0.19f * static_cast<float>(i), 0});
            item->transform().SetLocalScale({0.32f, 0.17f, 0.26f});
            MeshRenderer::AddPrimitive(*item, PrimitiveType::Box, colors[i]);
            carried_.push_back(item);
        }
    }

    void Update() override {
        Input& input = engine().input();
        Vector3 move;
        // The joystick counts only while it is shown; a hidden one leaves move at zero and the
        // keyboard takes over below.
        if (joystick && joystick->visible()) move = {joystick->Horizontal(), 0, joystick->Vertical()};
        if (move.sqrMagnitude() < 1e-6f) move = {input.GetAxis("Horizontal"), 0, input.GetAxis("Vertical")};
        // Capped so that two keys at once, (1, 0, 1) with length 1.41, don't walk faster than one.
        // A half-pushed joystick stays at 0.5 and walks at 2 units a second.
        const float amount = std::min(move.magnitude(), 1.0f);
        const float dt = engine().time().deltaTime();
        Transform& t = transform();
        // Besides ignoring tiny input, this keeps a zero vector away from LookRotation, so a
        // worker who stops goes on facing the way it last walked.
        if (amount > 0.01f) {
            Vector3 p = t.position() + move.normalized() * (amount * kWalkSpeed * dt);
            // Keeps the centre within 8.5 of the middle on both axes. The inner faces of the walls
            // are at 8.85, and the open south edge is held by the same limit.
            p.x = Mathf::Clamp(p.x, -kFloorHalf + 0.5f, kFloorHalf - 0.5f);
            p.z = Mathf::Clamp(p.z, -kFloorHalf + 0.5f, kFloorHalf - 0.5f);
            t.SetPositionAndRotation(p, Quaternion::LookRotation(move));
        }
        if (input.GetKeyDown(KeyCode::Space) && overview) overview->SetEnabled(!overview->enabled());
        if (input.GetKeyDown(KeyCode::C)) ToggleCarry();
        // Set on frames without movement too, so the speed falls back to 0 when the worker stops.
        if (auto* animator = GetComponent<Animator>()) {
            animator->SetFloat(CharacterFigure::kSpeed, amount);
            animator->SetBool(CharacterFigure::kCarry, carrying);
        }
        for (auto& item : carried_)
            if (item) item->SetActive(carrying);
        // One turn takes 4 seconds: at 5 seconds 5 / 4 leaves 0.25. The remainder is taken in
        // double before narrowing, so the ring stays smooth when the game time is large.
        if (ring) ring->SetFillAmount(static_cast<float>(std::fmod(engine().time().time() / 4.0, 1.0)));
    }

private:
    std::vector<Handle<GameObject>> carried_;
};

// Makes one coloured primitive, with scale acting as its size. The object is returned so the
// caller can adjust it further, as the zone does with its material.
GameObject* Shape(Engine& engine, const std::string& name, PrimitiveType type, Vector3 position,
                  Vector3 scale, Color color, bool isStatic) {
    GameObject* object = engine.CreateGameObject(name);
    object->transform().SetPosition(position);
    object->transform().SetLocalScale(scale);
    MeshRenderer::AddPrimitive(*object, type, color)->SetStatic(isStatic);
    return object;
}

// Both anchors are the same point, so size is the element's full size and position is its offset
// from that point. With anchor (0.5, 1) a y of -110 lies below the top edge.
RectTransform* Element(Engine& engine, const std::string& name, Transform* parent, Vector2 anchor,
                       Vector2 position, Vector2 size) {
    RectTransform* rect = RectTransform::Create(engine, name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Image* AddImage(RectTransform* rect, std::string_view sprite, Color color) {
    auto* image = rect->gameObject().AddComponent<Image>();
    image->SetSprite(std::string(sprite));
    image->SetColor(color);
    return image;
}

Text* AddText(Engine& engine, Transform* parent, const std::string& name, const std::string& value, int size,
              TextAnchor alignment, Vector2 anchor, Vector2 position, Vector2 box) {
    RectTransform* rect = Element(engine, name, parent, anchor, position, box);
    auto* text = rect->gameObject().AddComponent<Text>();
    text->SetText(value);
    text->SetFontSize(size);
    text->SetAlignment(alignment);
    text->SetColor(Color::white());
    return text;
}

void BuildWorld(Engine& engine) {
    GameObject* environment = engine.CreateGameObject("Environment");
    auto* settings = environment->AddComponent<RenderSettings>();
    settings->SetAmbientLight(Color(0.42f, 0.44f, 0.5f));
    settings->SetSkybox(
        RenderSettings::MakeSkyMaterial(Color(0.35f, 0.6f, 0.92f), Color(0.88f, 0.92f, 0.97f)));

    GameObject* sun = engine.CreateGameObject("Sun");
    sun->transform().SetEulerAngles({50.0f, -35.0f, 0.0f});
    auto* light = sun->AddComponent<Light>();
    light->SetColor(Color(1.0f, 0.96f, 0.88f));
    light->SetIntensity(0.85f);

    const float size = kFloorHalf * 2.0f;
    Shape(engine, "Floor", PrimitiveType::Plane, Vector3::zero(), {size, 1, size}, Color(0.86f, 0.8f, 0.7f),
          true);
    // There is no south wall, which leaves the room open on the side the follow camera looks in
    // from.
    const Color wall(0.93f, 0.91f, 0.86f);
    Shape(engine, "WallNorth", PrimitiveType::Box, {0, 1, kFloorHalf}, {size, 2, 0.3f}, wall, true);
    Shape(engine, "WallWest", PrimitiveType::Box, {-kFloorHalf, 1, 0}, {0.3f, 2, size}, wall, true);
    Shape(engine, "WallEast", PrimitiveType::Box, {kFloorHalf, 1, 0}, {0.3f, 2, size}, wall, true);
    // x runs from -6 to 6 in steps of 2.4. Only the crates with an even index are marked static,
    // so both kinds of renderer stand side by side.
    for (int i = 0; i < 6; ++i) {
        float x = -6.0f + 2.4f * static_cast<float>(i);
        Color c = Color::HSVToRGB(0.08f * static_cast<float>(i), 0.45f, 0.9f);
        Shape(engine, "Crate", PrimitiveType::Box, {x, 0.4f, 6.5f}, {0.8f, 0.8f, 0.8f}, c, i % 2 == 0);
        Shape(engine, "Pillar", PrimitiveType::Cylinder, {x, 1.0f, 7.8f}, {0.4f, 2.0f, 0.4f},
              Color(0.7f, 0.72f, 0.78f), true);
    }
    Shape(engine, "Ball", PrimitiveType::Sphere, {-5, 0.5f, -4}, {1, 1, 1}, Color(0.9f, 0.3f, 0.35f), false);
    Shape(engine, "Bench", PrimitiveType::Box, {5, 0.25f, -4}, {2.4f, 0.5f, 0.9f}, Color(0.45f, 0.3f, 0.2f),
          false);
    Shape(engine, "Bollard", PrimitiveType::Capsule, {3, 0.6f, -6}, {0.5f, 0.6f, 0.5f},
          Color(0.3f, 0.6f, 0.4f), false);

    // Raised 0.01 above the floor, because two planes at the same height would flicker through
    // each other.
    GameObject* zone = Shape(engine, "Zone", PrimitiveType::Plane, {1.8f, 0.01f, 1.0f}, {2.0f, 1, 2.0f},
                             Color(0.3f, 0.85f, 0.5f), false);
    zone->GetComponent<MeshRenderer>()->material().SetShading(ShadingModel::Unlit);

    GameObject* night = engine.CreateGameObject("NightVolume");
    // Has to match the slider's starting value in BuildHud; the slider's listener isn't there yet
    // when that value is set.
    night->AddComponent<PostProcessVolume>()->SetWeight(0.2f);
}

GameObject* BuildWorker(Engine& engine) {
    GameObject* worker = engine.CreateGameObject(DemoScene::kWorker);
    worker->AddComponent<Animator>();
    worker->AddComponent<CharacterFigure>()->SetColors(Color(0.95f, 0.45f, 0.2f), Color(0.98f, 0.8f, 0.66f),
                                                       Color(0.22f, 0.24f, 0.35f));
    // Build looks this child up by name to put the particle burst on it, so the name has to stay
    // the same in both places.
    GameObject* sparkles = engine.CreateGameObject("Sparkles", &worker->transform());
    sparkles->transform().SetLocalPosition({0, 1.2f, 0});
    return worker;
}

// Only the main camera has a Camera component; the other two are virtual cameras for its
// CameraBrain to choose between. The worker must exist already, since the follow camera takes its
// transform.
void BuildCameras(Engine& engine, GameObject& worker, DemoWalker& walker) {
    GameObject* main = engine.CreateGameObject("Main Camera");
    main->SetTag("MainCamera");
    main->AddComponent<Camera>()->SetFieldOfView(50.0f);
    main->AddComponent<CameraBrain>()->SetDefaultBlend(1.2f);

    GameObject* follow = engine.CreateGameObject("FollowCamera");
    auto* followCamera = follow->AddComponent<VirtualCamera>();
    followCamera->SetFollow(&worker.transform());
    followCamera->SetFollowOffset({0, 9.5f, -7.5f});
    followCamera->SetLookAt(&worker.transform());
    followCamera->SetFieldOfView(50.0f);

    GameObject* overview = engine.CreateGameObject("OverviewCamera");
    overview->transform().SetPosition({0, 20, -14});
    overview->transform().LookAt(Vector3::zero());
    auto* overviewCamera = overview->AddComponent<VirtualCamera>();
    // The higher priority lets this camera take over once Space enables it. It starts disabled, so
    // the scene opens on the follow camera, and disabling it again gives the view back.
    overviewCamera->SetPriority(20);
    overviewCamera->SetFieldOfView(55.0f);
    overviewCamera->SetEnabled(false);
    walker.overview = overviewCamera;
}

void BuildZoneLabel(Engine& engine) {
    RectTransform* canvasRect = RectTransform::Create(engine, "ZoneCanvas");
    auto* canvas = canvasRect->gameObject().AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvasRect->SetSizeDelta({300, 300});
    canvasRect->SetPosition({1.8f, 1.6f, 1.0f});
    // Turns canvas units into world units: 300 * 0.006 makes the label 1.8 wide, a little less
    // than the zone's 2.
    canvasRect->SetLocalScale({0.006f, 0.006f, 0.006f});
    // The follow camera's offset (0, 9.5, -7.5) turned round, so the label squarely faces that
    // camera. Changing the offset in BuildCameras means changing this as well.
    canvasRect->SetRotation(Quaternion::LookRotation(Vector3(0, -9.5f, 7.5f)));
    auto* ring = AddImage(Element(engine, "Ring", canvasRect, {0.5f, 0.5f}, {0, 30}, {160, 160}),
                          SpriteLibrary::kRing, Color(1.0f, 0.85f, 0.2f));
    ring->SetType(Image::Type::Filled);
    // This ring keeps its 0.65; the walker animates only the one in the HUD.
    ring->SetFillAmount(0.65f);
    AddImage(Element(engine, "Icon", canvasRect, {0.5f, 0.5f}, {0, 30}, {100, 100}), SpriteLibrary::kTowel,
             Color::white());
    AddText(engine, canvasRect, "Label", "Reception", 44, TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, -90},
            {300, 60});
}

void BuildHud(Engine& engine, DemoWalker& walker) {
    RectTransform* canvasRect = RectTransform::Create(engine, "HUD");
    canvasRect->gameObject().AddComponent<Canvas>();
    auto* scaler = canvasRect->gameObject().AddComponent<CanvasScaler>();
    // Positions and sizes in this method are in units of a 1080 by 1920 portrait screen.
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);

    RectTransform* panel = Element(engine, "TopPanel", canvasRect, {0.5f, 1.0f}, {0, -110}, {1000, 180});
    AddImage(panel, SpriteLibrary::kRounded, Color(0.1f, 0.12f, 0.2f, 0.7f));
    AddText(engine, panel, "Title", "Hotel engine demo", 56, TextAnchor::UpperCenter, {0.5f, 0.5f}, {0, 20},
            {960, 80});
    AddText(engine, panel, "Hint", "Drag on the lower screen or use WASD. Space switches camera.", 32,
            TextAnchor::LowerCenter, {0.5f, 0.5f}, {0, -45}, {960, 60});

    const std::string_view icons[] = {
        SpriteLibrary::kTowel,        SpriteLibrary::kWater, SpriteLibrary::kCoffee, SpriteLibrary::kBurger,
        SpriteLibrary::kCleaningTool, SpriteLibrary::kBill,  SpriteLibrary::kArrow};
    // The count must equal the number of icons above. Slot centres run from -420 to 420 in steps
    // of 140, so the 120 wide slots are 20 apart and the row is centred.
    for (int i = 0; i < 7; ++i) {
        RectTransform* slot = Element(engine, "IconSlot", canvasRect, {0.5f, 1.0f},
                                      {-420.0f + 140.0f * static_cast<float>(i), -300}, {120, 120});
        AddImage(slot, SpriteLibrary::kCircle, Color(1, 1, 1, 0.85f));
        AddImage(Element(engine, "Icon", slot, {0.5f, 0.5f}, {0, 0}, {96, 96}), icons[i], Color::white());
    }

    RectTransform* buttonRect =
        Element(engine, DemoScene::kButton, canvasRect, {1.0f, 0.0f}, {-220, 420}, {340, 140});
    AddImage(buttonRect, SpriteLibrary::kRounded, Color(0.98f, 0.6f, 0.12f));
    auto* button = buttonRect->gameObject().AddComponent<Button>();
    // The callback holds a handle instead of the reference, so a click that comes after the walker
    // is gone does nothing.
    Handle<DemoWalker> target = &walker;
    button->onClick.Add([target] {
        if (target) target->ToggleCarry();
    });
    AddText(engine, buttonRect, "Label", "Carry", 52, TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 0},
            {300, 120});

    RectTransform* ringRect = Element(engine, "Timer", canvasRect, {0.0f, 0.0f}, {170, 430}, {180, 180});
    AddImage(ringRect, SpriteLibrary::kCircle, Color(0, 0, 0, 0.35f));
    auto* ring = AddImage(Element(engine, "Fill", ringRect, {0.5f, 0.5f}, {0, 0}, {180, 180}),
                          SpriteLibrary::kRing, Color(0.35f, 0.9f, 0.45f));
    ring->SetType(Image::Type::Filled);
    walker.ring = ring;

    RectTransform* sliderRect = Element(engine, "NightSlider", canvasRect, {0.5f, 0.0f}, {0, 200}, {700, 50});
    AddImage(sliderRect, SpriteLibrary::kRounded, Color(0.15f, 0.15f, 0.22f, 0.8f));
    auto* slider = sliderRect->gameObject().AddComponent<Slider>();
    RectTransform* fill = RectTransform::Create(engine, "Fill", sliderRect);
    // Anchored to opposite corners with no extra size, the fill covers the whole slider and leaves
    // its extent to the slider.
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    AddImage(fill, SpriteLibrary::kRounded, Color(0.45f, 0.55f, 1.0f));
    slider->SetFillRect(fill);
    // Set before the listener is added, so building the HUD doesn't go through the callback.
    slider->SetValue(0.2f);
    Engine* engineRef = &engine;
    // The volume is looked up on each change, so no pointer to it is kept, and the slider does
    // nothing in a scene without one.
    slider->onValueChanged.Add([engineRef](float value) {
        if (auto* volume = engineRef->FindObjectOfType<PostProcessVolume>()) volume->SetWeight(value);
    });
    AddText(engine, sliderRect, "Caption", "Night", 36, TextAnchor::MiddleCenter, {0.5f, 1.0f}, {0, 40},
            {400, 50});

    RectTransform* stick = RectTransform::Create(engine, "Joystick", canvasRect);
    auto* joystick = stick->gameObject().AddComponent<FloatingJoystick>();
    joystick->SetRadius(120.0f);
    joystick->SetActiveAreaFraction(0.55f);
    walker.joystick = joystick;
}

}  // namespace

// Registering twice is harmless: a scene already in the list keeps its index. Index 0 is valid,
// hence the test for >= 0.
int DemoScene::Register(Engine& engine) {
    int existing = engine.sceneList().IndexOf(kName);
    return existing >= 0 ? existing : engine.sceneList().Add(kName, Build);
}

// The order matters. The cameras and the HUD need the worker and its walker, and the burst goes on
// the child that BuildWorker made.
void DemoScene::Build(Scene& scene) {
    Engine& engine = scene.engine();
    BuildWorld(engine);
    GameObject* worker = BuildWorker(engine);
    auto* walker = worker->AddComponent<DemoWalker>();
    auto* burst = worker->transform().Find("Sparkles")->gameObject().AddComponent<ParticleBurst>();
    burst->SetBurstCount(24);
    walker->burst = burst;
    BuildCameras(engine, *worker, *walker);
    BuildZoneLabel(engine);
    BuildHud(engine, *walker);
}

}  // namespace hotel
