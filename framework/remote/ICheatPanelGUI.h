#pragma once

#include <functional>
#include <string>

namespace OrvexCore::Game::Debug {

// What a debug panel section draws with: immediate-mode boxes, labels and buttons, laid out top-down.
class ICheatPanelDrawer {
public:
    virtual ~ICheatPanelDrawer() = default;
    virtual void BeginBox(const std::string& title) = 0;
    virtual void EndBox() = 0;
    virtual void Label(const std::string& text) = 0;
    virtual void BeginRow() = 0;
    virtual void EndRow() = 0;
    // True in the frame the button was pressed.
    virtual bool Button(const std::string& text) = 0;
};

// A debug panel that draws the sections registered with it, each given the width available.
class ICheatPanelGUI {
public:
    using Section = std::function<void(ICheatPanelDrawer& drawer, float width)>;
    virtual ~ICheatPanelGUI() = default;
    virtual void AddSection(Section section) = 0;
};

}  // namespace OrvexCore::Game::Debug
