#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "framework/signals/ASignal.h"

namespace OrvexSignals {

// A ready-made signal for a field of another class (a model's change signal, a view's click).
template <class... Args>
class TheSignal : public ASignal<Args...> {};

class TheSignalInt : public ASignal<int> {};
class TheSignalUint : public ASignal<unsigned> {};
class TheSignalDouble : public ASignal<double> {};
class TheSignalFloat : public ASignal<float> {};
class TheSignalBool : public ASignal<bool> {};
class TheSignalString : public ASignal<std::string> {};
class TheSignalColor : public ASignal<engine::Color> {};
class TheSignalVector2 : public ASignal<engine::Vector2> {};
class TheSignalVector3 : public ASignal<engine::Vector3> {};
class TheSignalVector4 : public ASignal<engine::Vector4> {};

}  // namespace OrvexSignals
