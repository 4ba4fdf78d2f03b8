#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/signals/TheSignal.h"
#include "framework/ui/UITemplateParts.h"

namespace OrvexCore::Game::Views::UI {

// A bar of multiplier sectors with an arrow swinging over them; the sector under the arrow is the offer's
// multiplier.
class RVOfferMultiplierBar : public engine::Behaviour {
public:
    struct Sector {
        float x = 1.0f;
        engine::Handle<engine::RectTransform> rectTransform;
        engine::Handle<engine::Text> text;
    };

    engine::Handle<engine::RectTransform> _rtArrow;
    std::vector<Sector> _sectors;
    engine::Vector2 _arrowRange{-300.0f, 300.0f};
    float _speed = 3.0f;

    OrvexSignals::TheSignalFloat onChange;

    void Play() { _playing = true; }
    void Stop() { _playing = false; }
    bool playing() const { return _playing; }
    float x() const { return _selectedSector >= 0 ? _sectors[static_cast<size_t>(_selectedSector)].x : 1.0f; }
    const Sector* selectedSector() const {
        return _selectedSector >= 0 ? &_sectors[static_cast<size_t>(_selectedSector)] : nullptr;
    }
    void PlaySelectAnimation(engine::Sequence& sequence);
    // Finds the sector under the arrow (first in list order), colours the labels and reports a change.
    void Validate();

    // Parts: "Arrow" and the sectors under "Sectors", each with a "Label"; fields "multipliers", "speed",
    // "arrowRange".
    void ReadTemplate(const UITemplateParts& parts);

protected:
    void Start() override;
    void Update() override;

private:
    int _selectedSector = -1;
    float _time = 0.0f;
    bool _playing = false;
};

}  // namespace OrvexCore::Game::Views::UI
