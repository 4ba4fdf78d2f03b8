#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// The named parameters that drive a character's animation, read each frame by the renderer's procedural
// poses. A parameter comes into being the first time it is set (or when declared) and keeps its type; a
// set or get of another type is refused and logged. Reading a parameter that was never set gives false or
// 0. A trigger stays set until something consumes it (ConsumeTrigger) or it is reset.
class Animator : public Behaviour {
public:
    enum class ParameterType { Bool, Float, Int, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        bool boolValue = false;
        float floatValue = 0.0f;
        int intValue = 0;
    };

    // The id of a parameter name; the same name gives the same id in every run.
    static int StringToHash(std::string_view name);

    // Fired with the id and name of a trigger each time it is set.
    Event<int, const std::string&> triggered;

    void AddParameter(std::string_view name, ParameterType type);
    bool HasParameter(std::string_view name) const { return Find(StringToHash(name)) != nullptr; }
    const Parameter* FindParameter(int id) const { return Find(id); }
    // Every parameter, ordered by id.
    std::vector<const Parameter*> parameters() const;

    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;

    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    // Resetting a trigger that was never set does nothing.
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    // Whether the trigger is set, leaving it set.
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }
    bool IsTriggerSet(int id) const;
    // Whether the trigger was set; it is reset either way.
    bool ConsumeTrigger(std::string_view name) { return ConsumeTrigger(StringToHash(name)); }
    bool ConsumeTrigger(int id);

    // Playback rate of the poses; 1 is normal, 0 freezes them. A non-finite speed is refused (logged).
    float speed() const { return speed_; }
    void SetSpeed(float value);
    // Game seconds of animation played so far, advanced by speed each frame while enabled.
    double playbackTime() const { return playbackTime_; }

protected:
    void Update() override;

private:
    Parameter* Find(int id);
    const Parameter* Find(int id) const;
    // The parameter to write, made on first use by name; null (logged) when the type does not match.
    Parameter* Writable(std::string_view name, ParameterType type);
    Parameter* Writable(int id, ParameterType type);
    const Parameter* Readable(int id, ParameterType type) const;
    void ReportMismatch(const Parameter& parameter, ParameterType wanted) const;

    std::map<int, Parameter> parameters_;
    mutable std::set<std::pair<int, int>> reportedMismatches_;
    float speed_ = 1.0f;
    double playbackTime_ = 0.0;
};

}  // namespace engine
