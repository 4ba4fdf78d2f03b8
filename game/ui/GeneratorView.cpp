/*
 * Mirrors the generator while enabled: a changed item count or a capacity upgrade rewrites both
 * numbers, and progress goes straight to the image.
 */
#include "game/ui/GeneratorView.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/Generator.h"
#include "game/economy/UpgradeModel.h"

namespace hotel {

void GeneratorView::OnEnable() {
    if (!_generator) return;
    _countToken = _generator->ItemsCountChanged.Add([this] { Actualize(); });
    // Kept so that OnDisable removes the token from the very model it was added to; it may be
    // null, and then no upgrade is listened for.
    _capacityModel = _generator->CapacityModel();
    if (_capacityModel) _capacityToken = _capacityModel->Upgraded.Add([this] { Actualize(); });
    _progressToken = _generator->ProgressChanged.Add([this](float progress) {
        if (_progressImage) _progressImage->SetFillAmount(progress);
    });
    // Changes made while the view was disabled were not heard, so the labels are filled now.
    Actualize();
}

void GeneratorView::OnDisable() {
    if (!_generator) return;
    _generator->ItemsCountChanged.Remove(_countToken);
    _generator->ProgressChanged.Remove(_progressToken);
    if (_capacityModel) _capacityModel->Upgraded.Remove(_capacityToken);
    _capacityModel = nullptr;
}

void GeneratorView::Actualize() {
    if (!_generator) return;
    if (_generatedText) _generatedText->SetText(std::to_string(_generator->GeneratedCount()));
    if (_capacityText) _capacityText->SetText(std::to_string(_generator->Capacity()));
}

}  // namespace hotel
