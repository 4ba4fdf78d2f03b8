/*
 * Turns a type_info into a short readable name by demangling it and then stripping the qualifiers,
 * including those inside template arguments.
 */
#include "engine/di/TypeNames.h"

#include <cctype>
#include <string_view>

#include "engine/scene/TypeName.h"

namespace engine {
namespace {

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Drops every "qualifier::" so that nested template arguments read short as well.
std::string WithoutQualifiers(const std::string& name) {
    constexpr std::string_view anonymous = "(anonymous namespace)";
    std::string out;
    out.reserve(name.size());
    // At each "::" the name characters just copied are taken back, so "a::Box<b::Item>" becomes
    // "Box<Item>".
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") != 0) {
            out.push_back(name[i]);
            continue;
        }
        // The closing parenthesis is not a name character, so the loop below would stop at it;
        // this qualifier is cut whole.
        if (out.size() >= anonymous.size() &&
            out.compare(out.size() - anonymous.size(), anonymous.size(), anonymous) == 0)
            out.resize(out.size() - anonymous.size());
        while (!out.empty() && IsNameChar(out.back())) out.pop_back();
        ++i;
    }
    return out;
}

}  // namespace

std::string TypeNameOf(const std::type_info& type) {
    return WithoutQualifiers(DemangledTypeName(type));
}

}  // namespace engine
