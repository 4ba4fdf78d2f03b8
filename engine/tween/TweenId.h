#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

// The address that stands for an object when tweens are looked up by it: the start of the most derived
// object, so that a component reached through any of its bases gives the same key.
template <class T>
const void* TweenKey(const T* object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return object ? dynamic_cast<const void*>(object) : nullptr;
    } else {
        return object;
    }
}

// The tag of a tween, to find or kill it later: a number, a text or an object.
class TweenId {
public:
    TweenId() = default;
    template <class T, std::enable_if_t<
                           (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>, int> = 0>
    TweenId(T number) : kind_(Kind::Number), number_(static_cast<std::int64_t>(number)) {}
    TweenId(const char* text) : kind_(Kind::Text), text_(text ? text : "") {}
    TweenId(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    template <class T>
    TweenId(const T* object) : kind_(object ? Kind::Object : Kind::None), object_(TweenKey(object)) {}

    bool empty() const { return kind_ == Kind::None; }
    bool operator==(const TweenId& other) const {
        if (kind_ != other.kind_) return false;
        switch (kind_) {
            case Kind::None:
                return true;
            case Kind::Number:
                return number_ == other.number_;
            case Kind::Text:
                return text_ == other.text_;
            case Kind::Object:
                return object_ == other.object_;
        }
        return false;
    }

private:
    enum class Kind : std::uint8_t { None, Number, Text, Object };
    Kind kind_ = Kind::None;
    std::int64_t number_ = 0;
    const void* object_ = nullptr;
    std::string text_;
};

}  // namespace engine
