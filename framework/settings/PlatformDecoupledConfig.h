#pragma once

#include <string>
#include <utility>

#include "framework/settings/RuntimePlatform.h"

namespace OrvexCore::Game::Configs {

template <class T = void>
class PlatformDecoupledConfig;

// The common base of platform-decoupled values of any type.
template <>
class PlatformDecoupledConfig<void> {
public:
    virtual ~PlatformDecoupledConfig() = default;
};

// A settings value that is either one value for every platform or one per platform (Android, iOS,
// WebGL; a desktop run uses the common value), and that can be overridden while the program runs.
template <class T>
class PlatformDecoupledConfig : public PlatformDecoupledConfig<> {
public:
    using ValueType = T;

    PlatformDecoupledConfig() = default;
    PlatformDecoupledConfig(T initial) : _commonValue(std::move(initial)) {}

    const T& value() const { return ValueOn(RuntimePlatform::Current()); }
    const T& ValueOn(TargetPlatform platform) const {
        if (_useRuntimeValue) return _runtimeValue;
        if (!_decoupled) return _commonValue;
        return StoredValue(platform);
    }

    void SetRuntimeValue(T rtValue) {
        _runtimeValue = std::move(rtValue);
        _useRuntimeValue = true;
    }
    void ResetRuntimeValue() {
        _useRuntimeValue = false;
        _runtimeValue = T{};
    }
    bool usesRuntimeValue() const { return _useRuntimeValue; }

    // The values as the settings asset sets them.
    const T& commonValue() const { return _commonValue; }
    const T& StoredValue(TargetPlatform platform) const {
        switch (platform) {
            case TargetPlatform::Android:
                return _androidValue;
            case TargetPlatform::iOS:
                return _iosValue;
            case TargetPlatform::WebGL:
                return _webGlValue;
            case TargetPlatform::Desktop:
                break;
        }
        return _commonValue;
    }
    bool decoupled() const { return _decoupled; }
    void SetCommonValue(T value) { _commonValue = std::move(value); }
    void SetStoredValue(TargetPlatform platform, T value) {
        switch (platform) {
            case TargetPlatform::Android:
                _androidValue = std::move(value);
                return;
            case TargetPlatform::iOS:
                _iosValue = std::move(value);
                return;
            case TargetPlatform::WebGL:
                _webGlValue = std::move(value);
                return;
            case TargetPlatform::Desktop:
                _commonValue = std::move(value);
                return;
        }
    }
    void SetDecoupled(bool decoupled) { _decoupled = decoupled; }

private:
    T _commonValue{};
    T _androidValue{};
    T _iosValue{};
    T _webGlValue{};
    bool _decoupled = false;
    bool _useRuntimeValue = false;
    T _runtimeValue{};
};

using BoolPlatformDecoupledConfig = PlatformDecoupledConfig<bool>;
using IntPlatformDecoupledConfig = PlatformDecoupledConfig<int>;
using FloatPlatformDecoupledConfig = PlatformDecoupledConfig<float>;
using StringPlatformDecoupledConfig = PlatformDecoupledConfig<std::string>;
// Scene objects are referred to by the name of their template.
using GameObjectPlatformDecoupledConfig = PlatformDecoupledConfig<std::string>;

}  // namespace OrvexCore::Game::Configs
