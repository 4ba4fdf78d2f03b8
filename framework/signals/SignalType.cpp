/*
 * Turns a C++ type into the dotted text hash of its signal and remembers, for the whole program,
 * which hashes exist. One set holds the classes known to enclose others, the second the hashes
 * given out by the constructor. NameOf reads the first set, so an enclosing class has to be
 * declared before a SignalType is built for a class inside it; a name already built is not
 * revised.
 */
#include "framework/signals/SignalType.h"

#include <set>
#include <string_view>
#include <vector>

#include "engine/scene/TypeName.h"

namespace OrvexSignals {

namespace {

// Facts about the program's types, filled as they are declared or first used; never forgotten.
std::set<std::string, std::less<>>& EnclosingClasses() {
    // Built on the first call, so initialisers at namespace scope in other source files can insert
    // here whatever order they run in.
    static std::set<std::string, std::less<>> classes;
    return classes;
}
std::set<std::string, std::less<>>& KnownHashes() {
    static std::set<std::string, std::less<>> hashes;
    return hashes;
}

// The "::"-separated scopes of a C++ name; template arguments stay whole.
std::vector<std::string_view> Scopes(std::string_view name) {
    std::vector<std::string_view> scopes;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<' || name[i] == '(') ++depth;
        if (name[i] == '>' || name[i] == ')') --depth;
        // Only separators outside brackets split: "A::B<C::D>::E" gives "A", "B<C::D>" and "E".
        if (depth == 0 && name.compare(i, 2, "::") == 0) {
            scopes.push_back(name.substr(start, i - start));
            start = i + 2;
            ++i;
        }
    }
    scopes.push_back(name.substr(start));
    return scopes;
}

}  // namespace

SignalType::SignalType(const std::type_info& type, Factory create)
    : index_(type), name_(NameOf(type)), create_(create) {
    // Lets classes nested in a signal class get "+" as well.
    DeclareEnclosingClass(type);
    KnownHashes().insert(name_);
}

std::string SignalType::NameOf(const std::type_info& type) {
    const std::string cpp = engine::DemangledTypeName(type);
    const std::vector<std::string_view> scopes = Scopes(cpp);
    std::string name(scopes.front());
    bool inClass = false;
    for (size_t i = 1; i < scopes.size(); ++i) {
        // The scopes are views into cpp, so this prefix is the full name up to the previous scope.
        // With "Game::Levels" declared, "Game::Levels::Ready" becomes "Game.Levels+Ready".
        const std::string_view prefix(cpp.data(), static_cast<size_t>(scopes[i - 1].end() - cpp.data()));
        // Stays true once set, since whatever is nested in a class cannot be a namespace.
        inClass = inClass || EnclosingClasses().contains(prefix);
        name += inClass ? "+" : ".";
        name += scopes[i];
    }
    return name;
}

bool SignalType::DeclareEnclosingClass(const std::type_info& type) {
    EnclosingClasses().insert(engine::DemangledTypeName(type));
    return true;
}

bool SignalType::IsKnownHash(const std::string& hash) {
    return KnownHashes().contains(hash);
}

}  // namespace OrvexSignals
