/*
 * Swings an arrow over a row of sectors and reports the multiplier of the sector it points at.
 * ReadTemplate collects the arrow, the sectors and their labels, Start brings the internal phase
 * in line with the arrow's placed position, and Update moves the arrow while playing, then calls
 * Validate. Validate keeps the selected index, which x() and selectedSector() read, and fires
 * onChange when that index changes.
 */
#include "framework/ui/RVOfferMultiplierBar.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "framework/format/TextFormatter.h"

namespace OrvexCore::Game::Views::UI {

void RVOfferMultiplierBar::ReadTemplate(const UITemplateParts& parts) {
    _rtArrow = parts.Find<engine::RectTransform>("Arrow");
    _speed = parts.Field("speed", _speed);
    const auto range = parts.Field<std::vector<float>>("arrowRange", {});
    // A range without exactly two entries is ignored and the default of -300 to 300 stays.
    if (range.size() == 2) _arrowRange = {range[0], range[1]};
    const auto multipliers = parts.Field<std::vector<float>>("multipliers", {});
    engine::GameObject* sectors = parts.Find("Sectors");
    if (!sectors) return;
    for (int i = 0; i < sectors->transform().childCount(); ++i) {
        engine::Transform* child = sectors->transform().GetChild(i);
        Sector sector;
        // Multipliers pair with sectors by child order; with 3 values and 5 children, the last two
        // sectors get 1.
        sector.x = i < static_cast<int>(multipliers.size()) ? multipliers[static_cast<size_t>(i)] : 1.0f;
        sector.rectTransform = dynamic_cast<engine::RectTransform*>(child);
        for (int j = 0; j < child->childCount(); ++j)
            if (auto* text = child->GetChild(j)->gameObject().GetComponent<engine::Text>())
                sector.text = text;
        _sectors.push_back(sector);
    }
}

void RVOfferMultiplierBar::Start() {
    if (_rtArrow && _arrowRange.y != _arrowRange.x) {
        const float t = (_rtArrow->anchoredPosition().x - _arrowRange.x) / (_arrowRange.y - _arrowRange.x);
        // Inverts the sine used in Update so the arrow starts from where it was placed: at x 150
        // in -300 to 300, t is 0.75, the sine is 0.5 and the phase about 0.52. The clamp keeps
        // asin defined when the arrow sits outside the range.
        _time = std::asin(std::clamp(t * 2.0f - 1.0f, -1.0f, 1.0f));
    }
    for (Sector& sector : _sectors)
        if (sector.text) sector.text->SetText("x" + Tools::TextFormatter::GeneralFormat(sector.x));
}

void RVOfferMultiplierBar::Update() {
    if (!_playing || !_rtArrow) return;
    _time += engine().time().deltaTime() * _speed;
    // Maps the sine from -1..1 to 0..1, so the arrow slows down near both ends.
    const float t = (std::sin(_time) + 1.0f) * 0.5f;
    _rtArrow->SetAnchoredPosition(
        {_arrowRange.x + (_arrowRange.y - _arrowRange.x) * t, _rtArrow->anchoredPosition().y});
    Validate();
}

void RVOfferMultiplierBar::Validate() {
    if (!_rtArrow) return;
    const float px = _rtArrow->anchoredPosition().x;
    for (size_t i = 0; i < _sectors.size(); ++i) {
        Sector& sector = _sectors[i];
        if (!sector.rectTransform) continue;
        const engine::Vector2 center = sector.rectTransform->anchoredPosition();
        const engine::Vector2 size = sector.rectTransform->size();
        // The arrow point takes the sector's own y, so only the x range decides; bounds count as inside.
        const bool inside = std::fabs(px - center.x) <= size.x * 0.5f;
        if (sector.text) sector.text->SetColor(inside ? engine::Color::white() : engine::Color::black());
        if (!inside) continue;
        // Listeners hear about a sector once on entry, not on every frame spent inside it.
        if (static_cast<int>(i) != _selectedSector) {
            _selectedSector = static_cast<int>(i);
            onChange.Dispatch(sector.x);
        }
        return;
    }
}

void RVOfferMultiplierBar::PlaySelectAnimation(engine::Sequence& sequence) {
    const Sector* selected = selectedSector();
    if (!selected || !selected->text) return;
    engine::Handle<engine::Text> label = selected->text;
    engine::TweenManager& tweens = engine().tweens();
    // The label is held by handle and checked again, because this step runs later, when the label
    // may be gone.
    sequence.AppendCallback([this, label] {
        if (label) label->transform().SetParent(&transform(), true);
    });
    sequence.Append(tweens.Scale(label->transform(), 3.0f, 0.5f).SetEase(engine::Ease::OutBack));
    sequence.AppendInterval(0.25f);
    sequence.Append(tweens.Scale(label->transform(), 1.0f, 0.5f).SetEase(engine::Ease::Linear));
}

}  // namespace OrvexCore::Game::Views::UI
