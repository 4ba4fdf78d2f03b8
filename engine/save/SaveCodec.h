/*
 * Maps C++ types to JSON and type tags at compile time. The traits and concepts sort a type into
 * primitive, list, string-keyed map or record, and IsStorable turns the rest away. TagOf,
 * TagNames, Encode and Decode branch on the same sorting and recurse into containers, so a new
 * kind of type needs a branch in each. On saving, TagOf and Encode produce the two halves of an
 * entry; on loading, TagNames checks the tag before Decode reads the value.
 */
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/save/SaveRecordType.h"
#include "engine/save/SaveTypeAliasHook.h"

namespace engine {

// Specialise for a record type that cannot or should not have nlohmann to_json/from_json:
//   static void Write(const T& record, nlohmann::json& out);
//   static void Read(const nlohmann::json& in, T& record);   // may throw; the load then fails cleanly
template <class T>
struct SaveRecordCodec {};

// How each storable type is tagged, encoded and checked on the way back. Records are tagged through the
// alias hook; containers carry the tags of their elements ("list<int>", "map<string,float>").
namespace save_codec {

template <class T>
struct IsList : std::false_type {};
template <class U, class A>
struct IsList<std::vector<U, A>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class U, class C, class A>
struct IsStringMap<std::map<std::string, U, C, A>> : std::true_type {};

// SaveRecordCodec is empty unless specialised, so this holds only for types whose specialisation
// has both functions. A type that also has nlohmann conversions still goes through its codec,
// because Encode and Decode test this concept first.
template <class T>
concept CodecRecord = requires(const T& record, T& target, nlohmann::json& out, const nlohmann::json& in) {
    SaveRecordCodec<T>::Write(record, out);
    SaveRecordCodec<T>::Read(in, target);
};

template <class T>
concept JsonRecord = requires(const T& record, T& target, nlohmann::json& out, const nlohmann::json& in) {
    nlohmann::adl_serializer<T>::to_json(out, record);
    nlohmann::adl_serializer<T>::from_json(in, target);
};

template <class T>
constexpr bool IsPrimitive = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                             std::is_same_v<T, double> || std::is_same_v<T, std::string>;

// All arithmetic types are shut out, since nlohmann could convert a long or a char and they would
// otherwise pass as records. Containers are shut out too, so that IsStorable judges them by their
// elements. Copying is required because loading decodes into a copy of the caller's value.
template <class T>
constexpr bool IsRecord =
    !IsPrimitive<T> && !std::is_arithmetic_v<T> && !IsList<T>::value && !IsStringMap<T>::value &&
    std::is_copy_constructible_v<T> && (CodecRecord<T> || JsonRecord<T>);

template <class T>
constexpr bool IsStorable() {
    if constexpr (IsPrimitive<T> || IsRecord<T>) {
        return true;
    } else if constexpr (IsList<T>::value) {
        // Decode builds each element from nothing before filling it, hence the default
        // constructor. A record stored directly needs none, as the caller supplies the starting
        // value.
        return std::is_default_constructible_v<typename T::value_type> &&
               IsStorable<typename T::value_type>();
    } else if constexpr (IsStringMap<T>::value) {
        return std::is_default_constructible_v<typename T::mapped_type> &&
               IsStorable<typename T::mapped_type>();
    } else {
        return false;
    }
}

nlohmann::json EncodeReal(double value);
bool DecodeReal(const nlohmann::json& in, double& out, std::string& error);
bool DecodeInt(const nlohmann::json& in, int& out, std::string& error);
bool IsWrapped(std::string_view tag, std::string_view open, std::string_view& inner);

// The hook is asked first; when there is no hook, or it gives no tag, the full type name is used.
template <class T>
std::string RecordTag(SaveTypeAliasHook* hook) {
    const SaveRecordType& type = SaveRecordType::Of<T>();
    if (hook) {
        if (auto tag = hook->TagFor(type)) return *tag;
    }
    return type.name;
}

// A string-keyed map of float vectors gives "map<string,list<float>>"; the hook matters only where
// a record sits at the innermost level.
template <class T>
std::string TagOf(SaveTypeAliasHook* hook) {
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (IsList<T>::value)
        return "list<" + TagOf<typename T::value_type>(hook) + ">";
    else if constexpr (IsStringMap<T>::value)
        return "map<string," + TagOf<typename T::mapped_type>(hook) + ">";
    else
        return RecordTag<T>(hook);
}

// Whether a stored tag names T, allowing for the aliases of records at any depth.
template <class T>
bool TagNames(std::string_view tag, SaveTypeAliasHook* hook) {
    // The comparison is exact, so a value saved as float is not read as double.
    if constexpr (IsPrimitive<T>) {
        return tag == TagOf<T>(hook);
    } else if constexpr (IsList<T>::value) {
        std::string_view inner;
        return IsWrapped(tag, "list<", inner) && TagNames<typename T::value_type>(inner, hook);
    } else if constexpr (IsStringMap<T>::value) {
        std::string_view inner;
        return IsWrapped(tag, "map<string,", inner) && TagNames<typename T::mapped_type>(inner, hook);
    } else {
        const SaveRecordType& type = SaveRecordType::Of<T>();
        // The full name is accepted before the hook is asked, so values saved without an alias
        // still load once a hook supplies one.
        if (tag == type.name) return true;
        if (!hook) return false;
        auto named = hook->TypeFor(std::string(tag), type);
        return named && *named == type.type;
    }
}

template <class T>
nlohmann::json Encode(const T& value) {
    // nlohmann writes a non-finite number as null, so reals go through EncodeReal first.
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return EncodeReal(static_cast<double>(value));
    } else if constexpr (IsPrimitive<T>) {
        return nlohmann::json(value);
    } else if constexpr (IsList<T>::value) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& element : value) out.push_back(Encode(element));
        return out;
    } else if constexpr (IsStringMap<T>::value) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, element] : value) out[key] = Encode(element);
        return out;
    } else if constexpr (CodecRecord<T>) {
        nlohmann::json out = nlohmann::json::object();
        SaveRecordCodec<T>::Write(value, out);
        return out;
    } else {
        nlohmann::json out;
        nlohmann::adl_serializer<T>::to_json(out, value);
        return out;
    }
}

// Fills `out` from `in`; on failure says why in `error`, and `out` may be partly filled.
template <class T>
bool Decode(const nlohmann::json& in, T& out, std::string& error) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) {
            error = "expected true or false";
            return false;
        }
        out = in.get<bool>();
        return true;
    } else if constexpr (std::is_same_v<T, int>) {
        return DecodeInt(in, out, error);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        double real = 0;
        if (!DecodeReal(in, real, error)) return false;
        out = static_cast<T>(real);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string()) {
            error = "expected a string";
            return false;
        }
        out = in.get<std::string>();
        return true;
    } else if constexpr (IsList<T>::value) {
        if (!in.is_array()) {
            error = "expected a list";
            return false;
        }
        // Filled apart from `out` and moved in at the end, so a bad element halfway leaves the
        // caller's list as it was.
        T list;
        list.reserve(in.size());
        for (const auto& element : in) {
            typename T::value_type item{};
            if (!Decode(element, item, error)) return false;
            list.push_back(std::move(item));
        }
        out = std::move(list);
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        if (!in.is_object()) {
            error = "expected a map";
            return false;
        }
        T map;
        for (const auto& [key, element] : in.items()) {
            typename T::mapped_type item{};
            if (!Decode(element, item, error)) {
                // Each map level puts its key in front, so a bad number nested under a and then b
                // reads "under 'a': under 'b': expected a number".
                error = "under '" + key + "': " + error;
                return false;
            }
            map.emplace(key, std::move(item));
        }
        out = std::move(map);
        return true;
    } else {
        // The record is read straight into `out`, so fields that the reader leaves alone keep what
        // was there: the caller's value at the top level, a default one inside a list or map. An
        // exception may leave it half filled, which TryLoad contains by decoding into a copy.
        try {
            if constexpr (CodecRecord<T>) {
                SaveRecordCodec<T>::Read(in, out);
            } else {
                nlohmann::adl_serializer<T>::from_json(in, out);
            }
            return true;
        } catch (const std::exception& e) {
            error = e.what();
            return false;
        }
    }
}

}  // namespace save_codec
}  // namespace engine
