#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

// Builds a scene's objects; runs while activation is held, so nothing wakes until it returns.
using SceneBuilder = std::function<void(Scene&)>;

// The build list: scenes in load order, reachable by index or name.
class SceneList {
public:
    int Add(std::string name, SceneBuilder builder) {
        entries_.push_back({std::move(name), std::move(builder)});
        return static_cast<int>(entries_.size()) - 1;
    }
    int size() const { return static_cast<int>(entries_.size()); }
    // -1 when no scene has the name.
    int IndexOf(std::string_view name) const {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].name == name) return static_cast<int>(i);
        return -1;
    }
    const std::string& NameAt(int index) const { return entries_.at(static_cast<size_t>(index)).name; }
    const SceneBuilder& BuilderAt(int index) const { return entries_.at(static_cast<size_t>(index)).builder; }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
