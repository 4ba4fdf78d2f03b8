/*
 * Builds a scene that shows off the framework's windows, pop-ups, flying icons, loading screen and
 * house ads by playing them in an endless loop. Build reads a HUD asset, lays out three canvases
 * from it, and puts an installer and a director on one context object. The installer owns the
 * scene's services and binds them in the container; the director receives them by injection and
 * must have them before its Start. After that two routines run side by side, one for the timed
 * cycle and one for the pop-ups, sharing the coin count and the tuning values from the asset.
 */
#include "FrameworkDemoScene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/di/Container.h"
#include "engine/di/InstallerComponent.h"
#include "engine/events/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/routines/Routine.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ads/HouseAdsBannerRunner.h"
#include "framework/ads/HouseAdsConsent.h"
#include "framework/ads/HouseAdsInterstitialRunner.h"
#include "framework/ads/HouseAdsProvider.h"
#include "framework/ads/HouseAdsRVRunner.h"
#include "framework/composition/SceneLoader.h"
#include "framework/controllers/PauseController.h"
#include "framework/controllers/SceneEventProvider.h"
#include "framework/levels/LevelManager.h"
#include "framework/levels/SceneContextRunner.h"
#include "framework/settings/SettingsResources.h"
#include "framework/ui/FlyingBunchIconsAnimationArea.h"
#include "framework/ui/FlyingBunchIconsAnimationController.h"
#include "framework/ui/FlyingBunchIconsAnimationModel.h"
#include "framework/ui/FlyingBunchIconsAnimationPresenter.h"
#include "framework/ui/LevelDarkFailWindow.h"
#include "framework/ui/LevelFailWindow.h"
#include "framework/ui/OverlayScreenController.h"
#include "framework/ui/PivotStackLayout.h"
#include "framework/ui/PivotStackLayoutControl.h"
#include "framework/ui/PopUpsController.h"
#include "framework/ui/ProgressOverlayScreen.h"
#include "framework/ui/TextPopUpView.h"
#include "framework/ui/TransitionOverlayManager.h"
#include "framework/ui/UITemplates.h"
#include "framework/ui/UIWindowFactory.h"
#include "framework/ui/UserSettingsDialog.h"
#include "framework/ui/UserSettingsView.h"

namespace hotel {

using namespace engine;
namespace UI = OrvexCore::Game::Views::UI;
namespace Levels = OrvexCore::Game::Levels;
namespace Ads = OrvexCore::Game::Ads;

namespace {

constexpr const char* kHudAsset = "UI/FrameworkDemoHud";

// Anything but a list of exactly two numbers gives the fallback, including the null JSON that
// callers pass for a missing key. So [3] and [1, "x"] both leave the default in place.
Vector2 Vec2(const nlohmann::json& value, Vector2 fallback) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        return fallback;
    return {value[0].get<float>(), value[1].get<float>()};
}

// The framework's scene services, owned with the scene.
class FrameworkDemoInstaller : public InstallerComponent {
public:
    void InstallBindings(Container& container) override {
        Engine& e = engine();
        // Made first because the templates and the level manager both take a reference to it.
        assets_ = std::make_unique<AssetStore>(e);
        templates_ = std::make_unique<UI::UITemplates>(e, *assets_);
        hub_ = std::make_unique<OrvexSignals::SignalHub>("Scene");
        manager_ = std::make_unique<Levels::LevelManager>(
            e, *assets_, OrvexCore::Game::Settings::GameCoreSettings::def().levels, &container);
        // These are bound as existing instances, so the container hands out the very objects this
        // installer owns.
        container.BindInstance(*assets_);
        container.BindInstance(*templates_);
        container.BindInstance(*hub_);
        container.Bind<OrvexCore::Game::Behaviours::SceneEventProvider>()
            .FromNewComponentOnNewGameObject()
            .AsSingle();
        container.Bind<OrvexCore::Game::Controllers::PauseController>().AsSingle();
        container.Bind<OrvexCore::Game::Composition::SceneLoader>().AsSingle();
        container.Bind<UI::UIWindowFactory>().AsSingle();
        container.Bind<UI::OverlayScreenController>().AsSingle().NonLazy();
        container.Bind<UI::PopUpsController>().AsSingle().NonLazy();
        container.Bind<UI::FlyingBunchIconsAnimationController>().AsSingle();
        container.Bind<UI::FlyingBunchIconsAnimationPresenter>().AsSingle();
        // These four are components found in the scene, not made by the container. Build adds them
        // to the canvases and HUD nodes after it adds this installer, so they can't be looked up
        // as early as this.
        container.Bind<UI::WindowContainer>().FromComponentInHierarchy().AsSingle();
        container.Bind<UI::PopUpContainerForWorld>().FromComponentInHierarchy().AsSingle();
        container.Bind<UI::PopUpContainerForUI>().FromComponentInHierarchy().AsSingle();
        container.Bind<UI::TransitionOverlayManager>().FromComponentInHierarchy().AsSingle();
        container.Bind<Ads::HouseAdsProvider>().AsSingle();
        container.BindInterfacesTo<Ads::HouseAdsInterstitialRunner>().AsSingle();
        container.BindInterfacesTo<Ads::HouseAdsRVRunner>().AsSingle();
        container.BindInterfacesTo<Ads::HouseAdsBannerRunner>().AsSingle();
        container.BindInterfacesTo<Ads::HouseAdsConsent>().AsSingle();
    }

private:
    // The order of these members matters: they are destroyed from the last to the first, so the
    // manager and the templates go before the asset store they refer to.
    std::unique_ptr<AssetStore> assets_;
    std::unique_ptr<UI::UITemplates> templates_;
    std::unique_ptr<OrvexSignals::SignalHub> hub_;
    std::unique_ptr<Levels::LevelManager> manager_;
};

// Plays the demo's timeline over and over.
class FrameworkDemoDirector : public Behaviour, public IInjectable {
public:
    // Build fills these in after adding the component. The handles stay empty when the HUD has no
    // such node, and each is tested before use.
    nlohmann::json fields;
    Handle<Text> counter;
    Handle<Text> levelLabel;
    Handle<UI::PivotStackLayout> stack;

    // Fills the service pointers, which the director uses but doesn't own. Start uses the manager
    // and the banner without testing them, so injection has to come first.
    void Inject(Injector& injector) override {
        injector.Get(factory_);
        injector.Get(popUps_);
        injector.Get(presenter_);
        injector.Get(overlays_);
        injector.Get(templates_);
        injector.Get(manager_);
        injector.Get(interstitial_);
        injector.Get(rewarded_);
        injector.Get(banner_);
        injector.Get(consent_);
    }

protected:
    void Start() override {
        manager_->onLevelRun.On([this](Levels::Level* level) {
            if (levelLabel && level) levelLabel->SetText("Level: " + level->levelName());
        });
        banner_->Request();
        // The two routines don't wait for each other; pop-ups go on appearing while windows, ads
        // and the loading screen come and go.
        StartRoutine(PopMessages());
        StartRoutine(Timeline());
    }

private:
    // Looks up a time in seconds under "timeline". The asset may leave out single entries or the
    // whole block, and the fallback then applies.
    float At(const char* name, float fallback) const {
        return fields.value("timeline", nlohmann::json::object()).value(name, fallback);
    }

    // Plays one cycle per turn of the loop. The named times are moments counted from the start of
    // the cycle, not lengths, so moving one entry leaves the later ones where they are.
    Routine Timeline() {
        while (true) {
            float now = 0.0f;
            // Waits for the difference between two planned moments: openSettings at 0.6 and
            // hideSettings at 3.4 give a wait of 2.8. now follows the plan and not the clock. An
            // entry set earlier than the one before it waits 0 instead of a negative time.
            auto until = [&](const char* name, float fallback) {
                const float at = At(name, fallback);
                const float wait = at - now;
                now = at;
                return WaitForSeconds{wait > 0.0f ? wait : 0.0f};
            };
            co_await until("openSettings", 0.6f);
            // Stays empty until the factory's callback runs, and the window may be gone by the
            // time it should hide, so it is tested first. The other windows below follow the same
            // pattern.
            Handle<UI::UIWindow> settings;
            factory_->Create<UI::UserSettingsDialog>("UserSettings",
                                                     [&settings](UI::UserSettingsDialog* dialog) {
                                                         settings = dialog;
                                                         dialog->SetSwitches(true, false, true);
                                                         dialog->Show();
                                                     });
            co_await until("hideSettings", 3.4f);
            if (settings) settings->Hide();
            co_await until("flyIcons", 3.9f);
            FlyCoins();
            co_await until("unfoldStack", 4.6f);
            if (stack) stack->Unfold();
            co_await until("openFail", 5.4f);
            Handle<UI::UIWindow> fail;
            factory_->Create<UI::LevelFailWindow>("LevelFail", [&fail](UI::LevelFailWindow* window) {
                fail = window;
                window->Show();
            });
            co_await until("hideFail", 9.4f);
            if (fail) fail->Hide();
            co_await until("openWin", 9.9f);
            Handle<UI::UIWindow> win;
            factory_->Create<UI::LevelEndWindow>("LevelWin", [&win](UI::LevelEndWindow* window) {
                win = window;
                window->Show();
            });
            co_await until("hideWin", 12.4f);
            if (win) win->Hide();
            co_await until("openLoading", 12.9f);
            co_await ShowLoading(At("loadingSeconds", 1.6f));
            // ShowLoading has used up this time outside until, so it is added by hand: 12.9 + 1.6
            // = 14.5 leaves a wait of 1.0 before openConsent at 15.5. Without it the rest of the
            // cycle would run 1.6 seconds late.
            now += At("loadingSeconds", 1.6f);
            // The house ads: the consent question once, then an interstitial and a rewarded video, each
            // closed by its button once its countdown allows it.
            co_await until("openConsent", 15.5f);
            consent_->Start();
            co_await until("answerConsent", 17.0f);
            // Stands in for a tap by firing the button's own click event. If there is no card or
            // no button, nothing is pressed and the timeline goes on.
            if (Ads::HouseAdConsentCard* card = consent_->card(); card && card->_btnAccept)
                card->_btnAccept->onClick.Invoke();
            co_await until("openInterstitial", 17.5f);
            interstitial_->TryRun("demo");
            co_await until("closeInterstitial", 23.0f);
            // By default this comes 5.5 seconds after the ad was opened, and the rewarded one is
            // closed after 10.5. Moving these times closer to the opening can bring the press
            // before the countdown is over.
            if (Ads::HouseAdCard* card = interstitial_->card(); card && card->_btnClose)
                card->_btnClose->onClick.Invoke();
            co_await until("openRewarded", 23.5f);
            rewarded_->TryRun("demo");
            co_await until("closeRewarded", 34.0f);
            if (Ads::HouseAdCard* card = rewarded_->card(); card && card->_btnClose)
                card->_btnClose->onClick.Invoke();
            co_await until("openPanel", 35.0f);
            Handle<UI::UIWindow> panel;
            factory_->Create<UI::UserSettingsView>("UserSettingsPanel", [&panel](UI::UserSettingsView* view) {
                panel = view;
                view->Show();
            });
            co_await until("hidePanel", 37.0f);
            if (panel) {
                panel->Hide();
                // The delay gives the panel a second to hide before it goes. The other windows in
                // this cycle are only told to hide.
                panel->Destroy(1.0f);
            }
            co_await until("openDarkFail", 37.5f);
            Handle<UI::UIWindow> darkFail;
            factory_->Create<UI::LevelDarkFailWindow>("LevelDarkFail",
                                                      [&darkFail](UI::LevelDarkFailWindow* window) {
                                                          darkFail = window;
                                                          window->Show();
                                                      });
            co_await until("hideDarkFail", 43.0f);
            if (darkFail) darkFail->Hide();
            // Sets the cycle's length. now starts from 0 again on the next turn, so the settings
            // dialog returns 0.6 seconds after this point.
            co_await until("cycle", 43.6f);
        }
    }

    // Shows the loading screen and fills its bar over the given time; Timeline waits for it to
    // finish. If the template is missing or the request gives no screen, it ends at once.
    Routine ShowLoading(float seconds) {
        const std::string& name =
            OrvexCore::Game::Settings::GameCoreSettings::def().overlayScreens.loadingProgressOverlayScreen;
        const Template* prefab = templates_->Get("UI/" + name);
        UI::ProgressOverlayScreen* screen =
            prefab ? overlays_->Request<UI::ProgressOverlayScreen>(*prefab) : nullptr;
        if (!screen) co_return;
        // The routine sleeps between frames and the screen may be destroyed meanwhile, so it is
        // held by a handle that the loop and the final Hide both test.
        Handle<UI::ProgressOverlayScreen> shown(screen);
        shown->Show();
        for (float t = 0.0f; t < seconds && shown; t += engine().time().deltaTime()) {
            // t is below seconds here, so the progress stays under 1. With a time of 0 the loop
            // body never runs and nothing is divided by zero.
            shown->SetProgress(t / seconds);
            co_await NextFrame{};
        }
        if (shown) shown->Hide();
    }

    // Sends a bunch of icons from the middle of the screen to the counter. Coins are added as the
    // icons finish, not at launch: 12 icons at 5 each bring 60 once they have all landed.
    void FlyCoins() {
        const nlohmann::json icons = fields.value("icons", nlohmann::json::object());
        UI::FlyingBunchIconsAnimationArea* area =
            presenter_->GetArea(icons.value("area", std::string("Coins")));
        if (!area || !counter) return;
        // Filled in on the first flight and kept by the area for later ones.
        if (!area->_itemTemplate)
            area->_itemTemplate = templates_->Get(icons.value("template", std::string("UI/CoinIcon")));
        const Vector2 screen = engine().input().screenSize();
        // The icons fly to the first child of the counter's parent, so the order of the nodes in
        // the HUD asset decides where they land. There is always a first child, since the counter
        // is one itself.
        const Vector3 end = counter->transform().parent()->GetChild(0)->position();
        auto model = presenter_->Spawn(area->id(), icons.value("amount", 12),
                                       {screen.x * 0.5f, screen.y * 0.5f, 0}, end);
        const int reward = icons.value("reward", 5);
        Handle<Text> label = counter;
        model->onChange.On([this, label, reward](unsigned code) {
            // The model reports other changes through the same signal; only a finished item pays.
            // If the label is gone, the coins aren't counted either.
            if (code != UI::FlyingBunchIconsAnimationModel::ItemComplete || !label) return;
            coins_ += reward;
            label->SetText(std::to_string(coins_));
        });
        // Keeps a share in the models of the last four flights; a fifth drops the oldest.
        bunches_.push_back(model);
        if (bunches_.size() > 4) bunches_.erase(bunches_.begin());
    }

    // Spawns a text in the world on each turn and a coin total on every third. The turn number
    // picks both text and point, each wrapping by its own list: with 3 texts and 4 points, turn 5
    // takes text 2 and point 1.
    Routine PopMessages() {
        const nlohmann::json popUps = fields.value("popUps", nlohmann::json::object());
        const nlohmann::json points = popUps.value("worldPoints", nlohmann::json::array());
        const nlohmann::json texts = popUps.value("texts", nlohmann::json::array({"+1"}));
        size_t turn = 0;
        while (true) {
            co_await WaitForSeconds{At("popUpEvery", 0.7f)};
            // The default list covers a missing entry; this test covers a list that is there but
            // empty, where the remainder would divide by zero.
            const std::string text = texts.empty() ? "+1" : texts[turn % texts.size()].get<std::string>();
            if (!points.empty()) {
                // A point has to be a list of three numbers: x, y and z.
                const auto& p = points[turn % points.size()];
                if (auto* world = popUps_->SpawnForWorld<UI::TextPopUpView>()) {
                    world->SetText(text);
                    world->FlyUpAnimation(140.0f, {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()},
                                          {});
                }
            }
            // Turns 0, 3, 6 and so on, which is about every 2.1 seconds at the default pace.
            if (turn % 3 == 0) {
                if (auto* gold = popUps_->SpawnForUI<UI::TextPopUpView>("gold")) {
                    // The second number is always 100 ahead of the first, as in "60/160", so it is
                    // a display and not a goal that can be reached.
                    gold->SetText(std::to_string(coins_) + "/" + std::to_string(coins_ + 100));
                    if (auto* rect = gold->rectTransform())
                        rect->SetAnchoredPosition({0.0f, popUps.value("uiY", -520.0f)});
                    gold->FlyUpAnimation(160.0f);
                }
            }
            ++turn;
        }
    }

    UI::UIWindowFactory* factory_ = nullptr;
    UI::PopUpsController* popUps_ = nullptr;
    UI::FlyingBunchIconsAnimationPresenter* presenter_ = nullptr;
    UI::OverlayScreenController* overlays_ = nullptr;
    UI::UITemplates* templates_ = nullptr;
    Levels::LevelManager* manager_ = nullptr;
    Ads::HouseAdsInterstitialRunner* interstitial_ = nullptr;
    Ads::HouseAdsRVRunner* rewarded_ = nullptr;
    Ads::HouseAdsBannerRunner* banner_ = nullptr;
    Ads::HouseAdsConsent* consent_ = nullptr;
    // Raised by the flying icons and read by the pop-ups. It isn't reset between cycles, so the
    // counter keeps climbing.
    int coins_ = 0;
    std::vector<std::shared_ptr<UI::FlyingBunchIconsAnimationModel>> bunches_;
};

// Makes a canvas with the scaling the asset asks for, so all three canvases share one layout size.
// A higher order draws on top: the HUD has 0, the windows 10 and the transition 100.
Canvas* ScreenCanvas(Engine& engine, const std::string& name, int order, const nlohmann::json& fields) {
    RectTransform* rect = RectTransform::Create(engine, name);
    auto* canvas = rect->gameObject().AddComponent<Canvas>();
    canvas->SetSortingOrder(order);
    auto* scaler = rect->gameObject().AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution(Vec2(fields.value("referenceResolution", nlohmann::json()), {1080, 1920}));
    scaler->SetMatchWidthOrHeight(fields.value("matchWidthOrHeight", 0.5f));
    return canvas;
}

void BuildFrameworkDemoWorld(Engine& engine) {
    GameObject* environment = engine.CreateGameObject("Environment");
    auto* settings = environment->AddComponent<RenderSettings>();
    settings->SetAmbientLight(Color(0.45f, 0.46f, 0.52f));
    settings->SetSkybox(
        RenderSettings::MakeSkyMaterial(Color(0.35f, 0.6f, 0.92f), Color(0.88f, 0.92f, 0.97f)));
    GameObject* sun = engine.CreateGameObject("Sun");
    sun->transform().SetEulerAngles({50.0f, -35.0f, 0.0f});
    sun->AddComponent<Light>()->SetIntensity(0.9f);
    GameObject* camera = engine.CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 13, -12});
    camera->transform().LookAt({0, 0, 1});
    camera->AddComponent<Camera>()->SetFieldOfView(50.0f);
}

}  // namespace

int FrameworkDemoScene::Register(Engine& engine) {
    // The framework's settings are shared by the whole program and need their root before they are
    // read. This runs on each call, even when the scene is already listed.
    OrvexCore::Game::Settings::SettingsResources::Shared().SetRoot(engine.assetsRoot());
    const int existing = engine.sceneList().IndexOf(kName);
    return existing >= 0 ? existing : engine.sceneList().Add(kName, &FrameworkDemoScene::Build);
}

void FrameworkDemoScene::Build(Scene& scene) {
    Engine& engine = scene.engine();
    BuildFrameworkDemoWorld(engine);

    // Used only while building; the installer makes its own store for the running scene. asset
    // points to what this store loaded, while fields is a copy that the director can keep.
    AssetStore reader(engine);
    const nlohmann::json* asset = reader.LoadNow(kHudAsset);
    const nlohmann::json fields =
        asset ? asset->value("fields", nlohmann::json::object()) : nlohmann::json::object();

    GameObject* context = engine.CreateGameObject("SceneContext");
    context->AddComponent<FrameworkDemoInstaller>();
    context->AddComponent<Levels::SceneContextRunner>();

    Canvas* hud = ScreenCanvas(engine, kHud, 0, fields);
    // The HUD's nodes must exist before the lookups below. With no asset those lookups find
    // nothing, the parts are skipped, and the scene still gets built.
    if (asset && asset->contains("root"))
        UI::UITemplates::ApplyNode(hud->gameObject(), (*asset)["root"], kHudAsset);
    UI::UITemplateParts parts(hud->gameObject(), fields);
    if (GameObject* world = parts.Find("PopUpsWorld")) world->AddComponent<UI::PopUpContainerForWorld>();
    if (GameObject* ui = parts.Find("PopUpsUI")) ui->AddComponent<UI::PopUpContainerForUI>();
    if (GameObject* coins = parts.Find("Coins")) {
        auto* area = coins->AddComponent<UI::FlyingBunchIconsAnimationArea>();
        // Must equal the "area" name that FlyCoins asks for, which is also "Coins" by default.
        area->_id = "Coins";
        const nlohmann::json tuning = fields.value("flyingArea", nlohmann::json::object());
        // The area's current value is passed as the fallback, so the component's own default stays
        // when the asset says nothing. The stack's settings below work the same way.
        area->_radiusMinMax = Vec2(tuning.value("radiusMinMax", nlohmann::json()), area->_radiusMinMax);
        area->_durationMinMax = Vec2(tuning.value("durationMinMax", nlohmann::json()), area->_durationMinMax);
    }
    auto* director = context->AddComponent<FrameworkDemoDirector>();
    director->fields = fields;
    director->counter = parts.Find<Text>("TopBar/Counter/Amount");
    director->levelLabel = parts.Find<Text>("TopBar/Level");
    if (GameObject* stackObject = parts.Find("Stack")) {
        auto* stack = stackObject->AddComponent<UI::PivotStackLayout>();
        const nlohmann::json tuning = fields.value("pivotStack", nlohmann::json::object());
        stack->pivots = static_cast<OrvexCore::Tools::Axis2D>(tuning.value("pivots", 1));
        stack->foldStartPivot = Vec2(tuning.value("foldStartPivot", nlohmann::json()), stack->foldStartPivot);
        stack->foldSpacing = Vec2(tuning.value("foldSpacing", nlohmann::json()), stack->foldSpacing);
        stack->unfoldStartPivot =
            Vec2(tuning.value("unfoldStartPivot", nlohmann::json()), stack->unfoldStartPivot);
        stack->unfoldSpacing = Vec2(tuning.value("unfoldSpacing", nlohmann::json()), stack->unfoldSpacing);
        stack->autoFoldSec = tuning.value("autoFoldSec", stack->autoFoldSec);
        stackObject->AddComponent<UI::PivotStackLayoutControl>();
        director->stack = stack;
    }

    Canvas* windows = ScreenCanvas(engine, kWindows, 10, fields);
    windows->gameObject().AddComponent<UI::WindowContainer>();
    Canvas* transition = ScreenCanvas(engine, "Transition", 100, fields);
    // The overlay manager is given its own canvas as the container, so transitions appear above
    // the HUD and the windows.
    transition->gameObject().AddComponent<UI::TransitionOverlayManager>()->_container =
        &transition->transform();
}

}  // namespace hotel
