#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/HouseAdsSettings.h"
#include "framework/controllers/CoreController.h"

namespace engine {
class Container;
class Engine;
class GameObject;
}  // namespace engine

namespace OrvexCore::Game::Views::UI {
class UITemplates;
}

namespace OrvexCore::Game::Ads {

// Shows the studio's own ads over everything else, on a canvas of its own that is kept across scenes;
// the house ad runners and the consent step share it.
class HouseAdsProvider : public Controllers::CoreController {
public:
    ~HouseAdsProvider() override;
    void Inject(engine::Injector& injector) override;

    // Whether the asset of that template can be read.
    bool HasTemplate(const std::string& key) const;
    // A new instance of the template on the provider's canvas, or null (logged).
    engine::GameObject* Show(const std::string& key);
    void Close(engine::GameObject* card);

    const HouseAdsSettings& settings() const { return _settings ? *_settings : HouseAdsSettings::def(); }
    void SetSettings(HouseAdsSettings& value) { _settings = &value; }

    Views::UI::UITemplates* templates = nullptr;

private:
    engine::RectTransform* Canvas();

    engine::Engine* _engine = nullptr;
    engine::Container* _container = nullptr;
    HouseAdsSettings* _settings = nullptr;
    engine::Handle<engine::RectTransform> _canvas;
};

}  // namespace OrvexCore::Game::Ads
