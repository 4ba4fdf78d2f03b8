#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIDialogWindow.h"

namespace OrvexCore::Game::Views::UI {

// The no-connection notice: a refresh button ("Dialog/Refresh") that gives way to a spinner
// ("Dialog/Spinner") while the check runs.
class NoInternetDialog : public UIDialogWindow {
public:
    engine::Handle<engine::Button> _btnRefresh;
    engine::Handle<engine::GameObject> _spinner;

    engine::Button* btnRefresh() const { return _btnRefresh.get(); }
    engine::GameObject* spinner() const { return _spinner.get(); }

    void ShowSpinner(bool value) {
        if (_btnRefresh) _btnRefresh->gameObject().SetActive(!value);
        if (_spinner) _spinner->SetActive(value);
    }

    void ReadTemplate(const UITemplateParts& parts) override {
        UIDialogWindow::ReadTemplate(parts);
        _btnRefresh = parts.Find<engine::Button>("Dialog/Refresh");
        _spinner = parts.Find("Dialog/Spinner");
    }
};

}  // namespace OrvexCore::Game::Views::UI
