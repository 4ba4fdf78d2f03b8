/*
 * Turns a template key into a live object on one shared canvas and destroys it again when asked.
 * Show looks up the template, has Canvas make the canvas on first use, and instantiates the
 * template under it through the container. Close destroys that object but leaves the canvas, which
 * the destructor removes. Inject has to come first, since it supplies the templates, container and
 * engine that the rest rely on.
 */
#include "framework/ads/HouseAdsProvider.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/ads/HouseAdBanner.h"
#include "framework/ads/HouseAdCard.h"
#include "framework/ads/HouseAdConsentCard.h"
#include "framework/ui/UITemplates.h"

namespace OrvexCore::Game::Ads {

HouseAdsProvider::~HouseAdsProvider() {
    if (_canvas && _engine) _engine->Destroy(&_canvas->gameObject());
}

void HouseAdsProvider::Inject(engine::Injector& injector) {
    CoreController::Inject(injector);
    injector.Get(templates);
    // Settings are optional: without them settings() falls back to the defaults.
    injector.TryGet(_settings);
    _container = &injector.container();
    _engine = _container->engine();
    templates->RegisterKind<HouseAdCard>("HouseAdCard");
    templates->RegisterKind<HouseAdConsentCard>("HouseAdConsentCard");
    templates->RegisterKind<HouseAdBanner>("HouseAdBanner");
}

bool HouseAdsProvider::HasTemplate(const std::string& key) const {
    return templates && !key.empty() && templates->Get(key) != nullptr;
}

// The settings are read only when the canvas is made, so a sorting order or reference size changed
// later has no effect on a canvas that exists.
engine::RectTransform* HouseAdsProvider::Canvas() {
    if (_canvas || !_engine) return _canvas.get();
    engine::RectTransform* rect = engine::RectTransform::Create(*_engine, "HouseAds");
    auto* canvas = rect->gameObject().AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(settings().sortingOrder);
    auto* scaler = rect->gameObject().AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({settings().referenceWidth, settings().referenceHeight});
    scaler->SetMatchWidthOrHeight(0.5f);
    _engine->DontDestroyOnLoad(rect->gameObject());
    _canvas = rect;
    return rect;
}

engine::GameObject* HouseAdsProvider::Show(const std::string& key) {
    // Looked up before the canvas is asked for, so an unknown key does not leave an empty canvas
    // behind.
    const engine::Template* prefab = templates && !key.empty() ? templates->Get(key) : nullptr;
    engine::RectTransform* canvas = prefab ? Canvas() : nullptr;
    if (!canvas) {
        engine::Log::Error("House ad '" + key + "' cannot be shown: its template is missing.");
        return nullptr;
    }
    engine::GameObject* card = _container->Instantiate(*prefab, canvas);
    if (card) card->SetActive(true);
    return card;
}

// Null is accepted, which lets the runners' close handlers pass it when their card is already
// gone.
void HouseAdsProvider::Close(engine::GameObject* card) {
    if (card && _engine) _engine->Destroy(card);
}

}  // namespace OrvexCore::Game::Ads
