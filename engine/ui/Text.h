#pragma once

#include <string>
#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A label drawn in its rectangle.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }
    int fontSize() const { return fontSize_; }
    // At least 1.
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor value) { alignment_ = value; }
    // Whether long lines wrap at the rectangle's width or run past it.
    bool wrap() const { return wrap_; }
    void SetWrap(bool value) { wrap_ = value; }

private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
};

}  // namespace engine
