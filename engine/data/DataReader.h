#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Reads one section of a designer data file (JSON) into typed values that already hold their defaults.
// A value that is missing (when required), of the wrong kind, not finite, or out of range for its target
// is one logged error naming the file, the section and the key, and the target keeps its default; whole
// numbers never wrap and numbers never turn into infinity.
//
// Readable targets: bool, whole numbers of any width, float, double, std::string, Vector2, Vector3,
// Color ("#RRGGBB", "#RRGGBBAA" or a list of 3 or 4 numbers from 0 to 1), enums (as whole numbers),
// std::vector and std::optional of readable targets, sections (types with `void Read(const DataReader&)`),
// and any type with a `bool ReadData(const DataReader&, const nlohmann::json&, const std::string& path,
// T&)` found by argument-dependent lookup.
class DataReader {
public:
    // What the messages say about the file: "<subject> '<file>': field '<path>' <problem>; <fallback>."
    struct Source {
        std::string subject = "Data file";
        std::string file;
        std::string fallback = "its built-in default is used";
    };

    DataReader(const nlohmann::json* object, Source source, std::string path = {});

    // Reads `key` if present; an absent key keeps the default silently. False after a logged error.
    template <class V>
    bool Field(std::string_view key, V& target) const {
        return Field({key}, target);
    }
    // The first of `keys` present is read; later keys are older spellings of the field.
    template <class V>
    bool Field(std::initializer_list<std::string_view> keys, V& target) const {
        if (!object_ || !object_->is_object()) return true;
        for (std::string_view key : keys) {
            auto it = object_->find(std::string(key));
            if (it != object_->end()) return Read(*it, PathOf(key), target);
        }
        return true;
    }
    // Like Field, but an absent key is a logged error too.
    template <class V>
    bool Required(std::string_view key, V& target) const {
        if (object_ && object_->is_object()) {
            auto it = object_->find(std::string(key));
            if (it != object_->end()) return Read(*it, PathOf(key), target);
        }
        Report(PathOf(key), "is missing");
        return false;
    }

    // Reads one value found at `path` into `target`; false (and logged) when it cannot be used.
    template <class V>
    bool Read(const nlohmann::json& value, const std::string& path, V& target) const;

    // A reader of the object `value` found at `path`, sharing this reader's file and error count.
    DataReader At(const nlohmann::json& value, const std::string& path) const {
        return DataReader(&value, shared_, path);
    }

    bool Has(std::string_view key) const {
        return object_ && object_->is_object() && object_->contains(std::string(key));
    }
    const nlohmann::json* object() const { return object_; }
    const std::string& file() const { return shared_->source.file; }
    const std::string& path() const { return path_; }
    std::string PathOf(std::string_view key) const {
        return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    }
    // Errors logged by this reader and every reader made from it.
    int errors() const { return shared_->errors; }

    void Report(const std::string& path, std::string_view problem) const;

private:
    struct Shared {
        Source source;
        int errors = 0;
    };
    DataReader(const nlohmann::json* object, std::shared_ptr<Shared> shared, std::string path)
        : object_(object), shared_(std::move(shared)), path_(std::move(path)) {}

    template <class V>
    struct IsList : std::false_type {};
    template <class U, class A>
    struct IsList<std::vector<U, A>> : std::true_type {};
    template <class V>
    struct IsOptional : std::false_type {};
    template <class U>
    struct IsOptional<std::optional<U>> : std::true_type {};

    // Whole numbers are range-checked in 64 bits (or as doubles) before they narrow: nothing wraps.
    template <std::integral V>
    bool DecodeWhole(const nlohmann::json& value, const std::string& path, V& out) const {
        using Limits = std::numeric_limits<V>;
        auto outOfRange = [&] {
            Report(path, "is out of range (a whole number from " + std::to_string(Limits::min()) + " to " +
                             std::to_string(Limits::max()) + ")");
            return false;
        };
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (!std::in_range<V>(number)) return outOfRange();
            out = static_cast<V>(number);
            return true;
        }
        if (value.is_number_integer()) {
            const auto number = value.get<std::int64_t>();
            if (!std::in_range<V>(number)) return outOfRange();
            out = static_cast<V>(number);
            return true;
        }
        if (!value.is_number_float()) {
            Report(path, "is not a whole number");
            return false;
        }
        const double number = value.get<double>();
        if (!std::isfinite(number)) {
            Report(path, "is not a finite number");
            return false;
        }
        const double limit = std::ldexp(1.0, Limits::digits);
        if (number < (Limits::is_signed ? -limit : 0.0) || number >= limit) return outOfRange();
        if (number != std::trunc(number)) {
            Report(path, "is not a whole number");
            return false;
        }
        out = static_cast<V>(number);
        return true;
    }
    bool Decode(const nlohmann::json& value, const std::string& path, bool& out) const;
    bool Decode(const nlohmann::json& value, const std::string& path, float& out) const;
    bool Decode(const nlohmann::json& value, const std::string& path, double& out) const;
    bool Decode(const nlohmann::json& value, const std::string& path, std::string& out) const;
    bool Decode(const nlohmann::json& value, const std::string& path, Vector2& out) const;
    bool Decode(const nlohmann::json& value, const std::string& path, Vector3& out) const;
    bool Decode(const nlohmann::json& value, const std::string& path, Color& out) const;
    bool DecodeNumbers(const nlohmann::json& value, const std::string& path, float* out, std::size_t count,
                       std::string_view shape) const;

    const nlohmann::json* object_;
    std::shared_ptr<Shared> shared_;
    std::string path_;
};

template <class V>
bool DataReader::Read(const nlohmann::json& value, const std::string& path, V& target) const {
    if constexpr (requires(const DataReader& r) { ReadData(r, value, path, target); }) {
        return ReadData(*this, value, path, target);
    } else if constexpr (requires(V & section, const DataReader& r) { section.Read(r); }) {
        if (!value.is_object()) {
            Report(path, "is not an object");
            return false;
        }
        const int before = errors();
        target.Read(At(value, path));
        return errors() == before;
    } else if constexpr (IsList<V>::value) {
        if (!value.is_array()) {
            Report(path, "is not a list");
            return false;
        }
        V list;
        bool clean = true;
        for (std::size_t i = 0; i < value.size(); ++i) {
            typename V::value_type item{};
            clean = Read(value[i], path + "[" + std::to_string(i) + "]", item) && clean;
            list.push_back(std::move(item));
        }
        target = std::move(list);
        return clean;
    } else if constexpr (IsOptional<V>::value) {
        typename V::value_type item = target.value_or(typename V::value_type{});
        if (!Read(value, path, item)) return false;
        target = std::move(item);
        return true;
    } else if constexpr (std::is_enum_v<V>) {
        std::underlying_type_t<V> number{};
        if (!Read(value, path, number)) return false;
        target = static_cast<V>(number);
        return true;
    } else if constexpr (std::integral<V> && !std::same_as<V, bool>) {
        return DecodeWhole(value, path, target);
    } else {
        V decoded = target;
        if (!Decode(value, path, decoded)) return false;
        target = std::move(decoded);
        return true;
    }
}

}  // namespace engine
