#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

// Tells layout groups the sizes an element wants. A negative value means "not set".
class LayoutElement : public Behaviour {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    // The element keeps its own place and size; layout groups skip it.
    void SetIgnoreLayout(bool value) {
        ignoreLayout_ = value;
        Changed();
    }
    float minWidth() const { return minWidth_; }
    void SetMinWidth(float value) {
        minWidth_ = value;
        Changed();
    }
    float minHeight() const { return minHeight_; }
    void SetMinHeight(float value) {
        minHeight_ = value;
        Changed();
    }
    float preferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float value) {
        preferredWidth_ = value;
        Changed();
    }
    float preferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float value) {
        preferredHeight_ = value;
        Changed();
    }
    // Shares of the space left over after every element got its preferred size.
    float flexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float value) {
        flexibleWidth_ = value;
        Changed();
    }
    float flexibleHeight() const { return flexibleHeight_; }
    void SetFlexibleHeight(float value) {
        flexibleHeight_ = value;
        Changed();
    }

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    // The sizes feed the layouts of this element and of those above it.
    void Changed();

    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
};

}  // namespace engine
