// Renderer figures for a busy frame at 1280x720: 2,000 shapes (a quarter of them static) and 200 UI
// elements. Prints the draw calls of one frame and the CPU time to build its draw lists. With a display
// (the bench script runs it under Xvfb) the frame is also drawn with OpenGL ES and the GL calls are counted.
// Then the same for a portrait frame of the hotel scene with 30 guests about.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/core/Platform.h"
#include "engine/platform/desktop/GlfwPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneDrawListBuilder.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/UIDrawListBuilder.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/runtime/RunLoop.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PlaceId.h"
#include "game/core/PlaceSave.h"
#include "game/core/SaveId.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestSpawner.h"
#include "game/guests/Reception.h"
#include "game/hotel/HotelGame.h"
#include "game/places/InteractablePlace.h"

namespace {

using namespace engine;

// 2,000 shapes fill a grid of 50 columns and 40 rows, and 200 UI elements one of 20 columns and 10
// rows; the layouts below count on these figures.
constexpr int kShapes = 2000;
constexpr int kUIElements = 200;
constexpr int kWidth = 1280, kHeight = 720;
// Number of timed list builds that each mean is taken over, in both scenes.
constexpr int kFrames = 200;

// Lays the shapes out in a flat grid, with shape and colour changing from one to the next so that
// neighbours differ, then adds the camera and the light.
void BuildShapes(Engine& engine) {
    const PrimitiveType types[] = {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Cylinder,
                                   PrimitiveType::Capsule};
    for (int i = 0; i < kShapes; ++i) {
        GameObject* shape = engine.CreateGameObject("Shape");
        // The column is the remainder and the row the quotient by 50. Shape 1999 gets x = 49 - 25
        // = 24 and z = 39 - 10 = 29, which the 1.2 spacing turns into 28.8 and 34.8.
        const float x = static_cast<float>(i % 50) - 25.0f, z = static_cast<float>(i / 50) - 10.0f;
        shape->transform().SetPosition({x * 1.2f, 0.5f, z * 1.2f});
        shape->transform().SetLocalScale(Vector3::one() * 0.6f);
        // Seventeen hues against four shapes: the pair of hue and shape repeats only after 68
        // shapes.
        const Color color = Color::HSVToRGB(static_cast<float>(i % 17) / 17.0f, 0.5f, 0.9f);
        MeshRenderer::AddPrimitive(*shape, types[i % 4], color)->SetStatic(i % 4 == 0 && i % 8 == 0);
    }
    GameObject* camera = engine.CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    // Stands above and in front of the grid and looks towards its middle rows.
    camera->transform().SetPosition({0, 28, -34});
    camera->transform().LookAt({0, 0, 8});
    camera->AddComponent<Camera>();
    engine.CreateGameObject("Sun")->AddComponent<Light>()->transform().SetEulerAngles({50, -30, 0});
}

// Spreads four kinds of element evenly over one canvas: plain images, partly filled images, images
// with a button, and texts, 50 of each.
void BuildUI(Engine& engine) {
    RectTransform* canvas = RectTransform::Create(engine, "Canvas");
    canvas->gameObject().AddComponent<Canvas>();
    // The reference resolution equals the screen size main sets, so the positions below are laid
    // out for that very frame.
    canvas->gameObject().AddComponent<CanvasScaler>()->SetReferenceResolution({kWidth, kHeight});
    const std::string_view sprites[] = {SpriteLibrary::kTowel, SpriteLibrary::kRing, SpriteLibrary::kRounded,
                                        SpriteLibrary::kBill};
    for (int i = 0; i < kUIElements; ++i) {
        RectTransform* rect = RectTransform::Create(engine, "Element", canvas);
        // Columns run from -570 to 570 and rows from -270 to 270, centred on zero. With a 60 pitch
        // and a size of 56 by 40, neighbours do not overlap.
        rect->SetAnchoredPosition(
            {static_cast<float>(i % 20) * 60.0f - 570.0f, static_cast<float>(i / 20) * 60.0f - 270.0f});
        rect->SetSizeDelta({56, 40});
        if (i % 4 == 3) {
            auto* text = rect->gameObject().AddComponent<Text>();
            // Each text differs, from "75 coins" at element 3 to "4975 coins" at element 199, so
            // no two labels have the same content.
            text->SetText(std::to_string(i * 25) + " coins");
            text->SetFontSize(18);
        } else {
            auto* image = rect->gameObject().AddComponent<Image>();
            image->SetSprite(std::string(sprites[i % 4]));
            if (i % 4 == 1) {
                image->SetType(Image::Type::Filled);
                image->SetFillAmount(0.7f);
            }
            if (i % 4 == 2) rect->gameObject().AddComponent<Button>();
        }
    }
}

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Draw calls of the frame: from the GL back end when a display is there, else from the draw lists.
int CountDrawCalls(Engine& engine, int width, int height, int listCalls, std::string& source) {
    source = "draw lists";
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return listCalls;
    GlfwPlatform platform;
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    std::string error;
    if (!platform.Open(options, error)) {
        std::fprintf(stderr, "no GL context (%s); counting the draw lists\n", error.c_str());
        return listCalls;
    }
    // The loop is declared after the platform it refers to, so it is destroyed first. The count is
    // read once three steps have run.
    RunLoop loop(engine, platform, options);
    for (int frame = 0; frame < 3; ++frame) loop.Step();
    // Changed only once the loop has run, so a failed open still reports the draw lists.
    source = "OpenGL ES";
    return platform.glRenderer().stats().drawCalls;
}

// The whole hotel bought, 30 guests walking, queueing and staying.
void HotelFrame() {
    constexpr int kGuests = 30, kPortraitWidth = 540, kPortraitHeight = 960;
    // Shared by the store that writes the prepared save and by the engine that starts from it,
    // which is how the bought places reach the game.
    auto device = std::make_shared<MemorySaveBackend>();
    {
        // The inner scope ends this store before the engine is built on the same device, so the
        // two are not open at once.
        SaveStore saves(device, "SaveFile.json");
        saves.Save<bool>(std::string(hotel::SaveId::IsTutorialPassed), true);
        for (std::string_view id : hotel::PlaceId::All)
            saves.Save(std::string(id), hotel::PlaceSave{true, 0});
    }
    EngineConfig config;
    // A fixed seed keeps the crowd comparable from run to run.
    config.seed = 5;
    // HOTEL_SOURCE_DIR has to be a string literal supplied by the build, since it is joined to the
    // next literal at compile time.
    config.assetsRoot = HOTEL_SOURCE_DIR "/assets";
    config.saveBackend = device;
    Engine engine(config);
    auto screen = std::make_shared<ScriptedInput>();
    screen->SetScreenSize({kPortraitWidth, kPortraitHeight});
    engine.input().AddSource(screen);
    hotel::HotelGame game(engine);
    HeadlessDriver driver(engine);
    game.Start();
    // The lookups below need the hotel scene to be active; the limit keeps the wait from going on
    // for ever.
    driver.RunUntil([&] { return engine.activeScene().name() == "Hotel"; }, 1200);
    auto* spawner = engine.FindObjectOfType<hotel::GuestSpawner>();
    // Guests come faster than the game sends them and each is given the first free place as it arrives,
    // until 30 are in the hotel at once: walking, queueing and staying.
    auto* reception = engine.FindObjectOfType<hotel::Reception>();
    // 120 ticks of half a second make one simulated minute. At most one guest is added per tick,
    // and when the number drops below 30 a later tick adds another.
    for (int tick = 0; tick < 120; ++tick) {
        // Both lookups may come back null, in which case the ticks only advance the game.
        if (spawner && reception &&
            static_cast<int>(engine.FindObjectsOfType<hotel::Guest>().size()) < kGuests)
            if (hotel::Guest* guest = spawner->SpawnRandomGuest())
                if (hotel::InteractablePlace* place = reception->FirstFreePlace()) {
                    // The place is reserved before the guest is sent to it, so it is already
                    // claimed when Populate runs. A guest for whom no place is free gets neither
                    // call.
                    place->Reserve(guest);
                    guest->Populate(*place);
                }
        driver.RunSeconds(0.5);
    }

    // Declared before the builder that is made from it, so it outlives that builder.
    const UIAtlas atlas;
    SceneDrawListBuilder sceneBuilder;
    UIDrawListBuilder uiBuilder(atlas);
    SceneDrawList scene;
    UIDrawList ui;
    const Vector2 viewport{kPortraitWidth, kPortraitHeight};
    double total = 0.0;
    // The game is not advanced inside this loop, so each pass builds lists for the same frame. The
    // first pass is timed too, and its set-up work is spread over the mean of 200.
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        sceneBuilder.Build(engine, viewport, scene);
        uiBuilder.Build(engine, viewport, ui);
        total += Milliseconds(std::chrono::steady_clock::now() - start);
    }
    std::string source;
    // The list count is worked out before the call, from the last timed build, and serves as the
    // fallback.
    const int drawCalls = CountDrawCalls(engine, kPortraitWidth, kPortraitHeight,
                                         scene.DrawCallCount() + ui.DrawCallCount(), source);
    std::printf("# hotel scene, %d guests, %d static entries merged; calls from %s\n",
                static_cast<int>(engine.FindObjectsOfType<hotel::Guest>().size()),
                sceneBuilder.staticBatcher().entryCount(), source.c_str());
    std::printf("hotel_draw_calls_per_frame = %d count\n", drawCalls);
    std::printf("hotel_draw_list_build = %.3f ms\n", total / kFrames);
}

}  // namespace

// Measures the synthetic frame first: list building on the CPU, then draw calls through OpenGL ES
// if a window opens. The hotel frame follows with an engine of its own.
int main() {
    Engine engine;
    auto screen = std::make_shared<ScriptedInput>();
    screen->SetScreenSize({kWidth, kHeight});
    engine.input().AddSource(screen);
    HeadlessDriver driver(engine);
    BuildShapes(engine);
    BuildUI(engine);
    // Advances the engine with all shapes and elements in place before the first lists are built.
    driver.Step(2);

    const UIAtlas atlas;
    SceneDrawListBuilder sceneBuilder;
    UIDrawListBuilder uiBuilder(atlas);
    SceneDrawList scene;
    UIDrawList ui;
    const Vector2 viewport{kWidth, kHeight};
    // This first build is not timed, so one-off work such as merging static shapes and growing the
    // lists stays out of the loop below.
    sceneBuilder.Build(engine, viewport, scene);
    uiBuilder.Build(engine, viewport, ui);

    double best = 1e30, total = 0.0;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Both builders run inside one measurement, so the figure is the cost of scene and UI
        // together.
        const auto start = std::chrono::steady_clock::now();
        sceneBuilder.Build(engine, viewport, scene);
        uiBuilder.Build(engine, viewport, ui);
        const double ms = Milliseconds(std::chrono::steady_clock::now() - start);
        best = std::min(best, ms);
        total += ms;
    }
    // The count from the lists stands unless the GL path below succeeds and replaces it.
    int drawCalls = scene.DrawCallCount() + ui.DrawCallCount();
    std::string source = "draw lists";

    const char* display = std::getenv("DISPLAY");
    if (display && *display) {
        // The platform lives only in this block, so its window is gone before HotelFrame opens
        // another.
        GlfwPlatform platform;
        WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.offscreen = true;
        std::string error;
        if (platform.Open(options, error)) {
            RunLoop loop(engine, platform, options);
            for (int frame = 0; frame < 3; ++frame) loop.Step();
            drawCalls = platform.glRenderer().stats().drawCalls;
            source = "OpenGL ES";
        } else {
            std::fprintf(stderr, "no GL context (%s); counting the draw lists\n", error.c_str());
        }
    }

    // Lines that start with # give context; the lines after them hold one figure each as name,
    // value and unit.
    std::printf(
        "# %d shapes (%d instanced batches, %d static entries merged), %d UI vertices; calls from %s\n",
        kShapes, static_cast<int>(scene.batches.size()), sceneBuilder.staticBatcher().entryCount(),
        static_cast<int>(ui.vertices.size()), source.c_str());
    std::printf("draw_calls_per_frame = %d count\n", drawCalls);
    std::printf("draw_list_build = %.3f ms\n", total / kFrames);
    std::printf("draw_list_build_best = %.3f ms\n", best);
    HotelFrame();
    return 0;
}
