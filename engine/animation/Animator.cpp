/*
 * Keeps a set of typed parameters under hashed ids, and a playback clock that advances with frame
 * time. Writing by name creates a parameter on first use, while writing by id needs one that
 * exists; both go through the Writable overloads, which check the type. Reads go through Readable
 * and fall back to false or zero. Triggers stay set until consumed, and setting one also notifies
 * listeners.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <cstdint>

#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {
const char* KindName(Animator::ParameterType type) {
    switch (type) {
        case Animator::ParameterType::Bool:
            return "bool";
        case Animator::ParameterType::Float:
            return "float";
        case Animator::ParameterType::Int:
            return "int";
        case Animator::ParameterType::Trigger:
            return "trigger";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}
}  // namespace

int Animator::StringToHash(std::string_view name) {
    // 32-bit FNV-1a: stable across runs and platforms, unlike std::hash.
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed, and the
        // hash would differ between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // Hashes from 2^31 upwards become negative ids, which are as valid as the others.
    return static_cast<int>(hash);
}

// Adding the same name and type again changes nothing; another type is reported and the first one
// stays.
void Animator::AddParameter(std::string_view name, ParameterType type) {
    Writable(name, type);
}

// The pointers lead into the animator's own map, so use them before parameters change and do not
// keep them.
std::vector<const Animator::Parameter*> Animator::parameters() const {
    std::vector<const Parameter*> out;
    for (const auto& [id, parameter] : parameters_) out.push_back(&parameter);
    return out;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Writable(name, ParameterType::Bool)) p->boolValue = value;
}

void Animator::SetBool(int id, bool value) {
    if (Parameter* p = Writable(id, ParameterType::Bool)) p->boolValue = value;
}

// An unknown id quietly reads as false; a parameter of another type does too, but is reported.
bool Animator::GetBool(int id) const {
    const Parameter* p = Readable(id, ParameterType::Bool);
    return p && p->boolValue;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = Writable(name, ParameterType::Float)) p->floatValue = value;
}

void Animator::SetFloat(int id, float value) {
    if (Parameter* p = Writable(id, ParameterType::Float)) p->floatValue = value;
}

float Animator::GetFloat(int id) const {
    const Parameter* p = Readable(id, ParameterType::Float);
    return p ? p->floatValue : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = Writable(name, ParameterType::Int)) p->intValue = value;
}

void Animator::SetInteger(int id, int value) {
    if (Parameter* p = Writable(id, ParameterType::Int)) p->intValue = value;
}

int Animator::GetInteger(int id) const {
    const Parameter* p = Readable(id, ParameterType::Int);
    return p ? p->intValue : 0;
}

// Creates the trigger if needed, then hands over to the overload by id, so listeners are told from
// one place only.
void Animator::SetTrigger(std::string_view name) {
    if (Writable(name, ParameterType::Trigger)) SetTrigger(StringToHash(name));
}

void Animator::SetTrigger(int id) {
    Parameter* p = Writable(id, ParameterType::Trigger);
    if (!p) return;
    // Set before listeners run, so a handler can already see the trigger and consume it. Setting
    // it again while set notifies again, but there is still only one trigger to consume.
    p->boolValue = true;
    // A copy: a handler may add parameters and move the map's nodes around.
    std::string name = p->name;
    triggered.Invoke(id, name);
}

void Animator::ResetTrigger(int id) {
    ConsumeTrigger(id);
}

bool Animator::IsTriggerSet(int id) const {
    const Parameter* p = Readable(id, ParameterType::Trigger);
    return p && p->boolValue;
}

// Reads and clears in one go: after two sets the first call returns true and the next false. It
// looks the id up with Find, so an unknown id gives false with no error logged.
bool Animator::ConsumeTrigger(int id) {
    Parameter* p = Find(id);
    if (!p) return false;
    if (p->type != ParameterType::Trigger) {
        ReportMismatch(*p, ParameterType::Trigger);
        return false;
    }
    bool wasSet = p->boolValue;
    p->boolValue = false;
    return wasSet;
}

void Animator::SetSpeed(float value) {
    // A NaN or infinite speed would spoil the playback time for good, as later additions could not
    // bring it back. Zero and negative speeds are accepted and hold or rewind the clock.
    if (!std::isfinite(value)) {
        Log::Error("Animator on '" + name() + "': ignoring a non-finite speed");
        return;
    }
    speed_ = value;
}

void Animator::Update() {
    // At speed 0.5 a frame of 0.02 seconds adds 0.01.
    playbackTime_ += static_cast<double>(engine().time().deltaTime()) * speed_;
}

Animator::Parameter* Animator::Find(int id) {
    auto it = parameters_.find(id);
    return it == parameters_.end() ? nullptr : &it->second;
}

const Animator::Parameter* Animator::Find(int id) const {
    auto it = parameters_.find(id);
    return it == parameters_.end() ? nullptr : &it->second;
}

Animator::Parameter* Animator::Writable(std::string_view name, ParameterType type) {
    const int id = StringToHash(name);
    Parameter* p = Find(id);
    if (!p) {
        Parameter fresh;
        fresh.name = std::string(name);
        fresh.type = type;
        return &parameters_.emplace(id, std::move(fresh)).first->second;
    }
    // Two names can hash to the same id. The first one keeps it and the later one is refused, or
    // both would write to one value.
    if (p->name != name) {
        Log::Error("Animator on '" + this->name() + "': parameter names '" + p->name + "' and '" +
                   std::string(name) + "' share an id; '" + std::string(name) + "' is ignored");
        return nullptr;
    }
    // The id is known to exist here, so this call only adds the type check.
    return Writable(id, type);
}

// Never creates a parameter, because an id alone gives neither a name nor a way back to one.
// Callers get null after the error is logged and must leave the value alone.
Animator::Parameter* Animator::Writable(int id, ParameterType type) {
    Parameter* p = Find(id);
    if (!p) {
        Log::Error("Animator on '" + name() + "': no parameter with id " + std::to_string(id) +
                   "; set it by name first");
        return nullptr;
    }
    if (p->type != type) {
        ReportMismatch(*p, type);
        return nullptr;
    }
    return p;
}

// Unlike Writable, it treats a missing parameter as normal and logs nothing; only a wrong type is
// reported.
const Animator::Parameter* Animator::Readable(int id, ParameterType type) const {
    const Parameter* p = Find(id);
    if (!p) return nullptr;
    if (p->type != type) {
        ReportMismatch(*p, type);
        return nullptr;
    }
    return p;
}

void Animator::ReportMismatch(const Parameter& parameter, ParameterType wanted) const {
    // Each pair of parameter and wanted type is logged once, so a wrong read repeated in every
    // frame does not flood the log.
    if (!reportedMismatches_.insert({StringToHash(parameter.name), static_cast<int>(wanted)}).second) return;
    Log::Error("Animator on '" + name() + "': parameter '" + parameter.name + "' is a " +
               KindName(parameter.type) + ", not a " + KindName(wanted));
}

}  // namespace engine
