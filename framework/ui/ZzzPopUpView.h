#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "framework/ui/PopUpView.h"

namespace OrvexCore::Game::Views::UI {

// A sleeping "Zzz": its letters (the graphics under "Zzz") fade in one by one and out together, forever.
class ZzzPopUpView : public PopUpView {
public:
    std::vector<engine::Handle<engine::Graphic>> _zzzs;

    void Play();
    void ReadTemplate(const UITemplateParts& parts) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Clear();
};

}  // namespace OrvexCore::Game::Views::UI
