#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

// Tells layout groups the sizes an element wants. A negative value means "not set".
class LayoutElement : public Behaviour {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    // The element keeps its own place and size; layout groups skip it.
    void SetIgnoreLayout(bool value) { ignoreLayout_ = value; }
    float minWidth() const { return minWidth_; }
    void SetMinWidth(float value) { minWidth_ = value; }
    float minHeight() const { return minHeight_; }
    void SetMinHeight(float value) { minHeight_ = value; }
    float preferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float value) { preferredWidth_ = value; }
    float preferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float value) { preferredHeight_ = value; }
    // Shares of the space left over after every element got its preferred size.
    float flexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float value) { flexibleWidth_ = value; }
    float flexibleHeight() const { return flexibleHeight_; }
    void SetFlexibleHeight(float value) { flexibleHeight_ = value; }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
};

}  // namespace engine
