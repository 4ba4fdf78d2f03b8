#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/Physics/ContactSignals.h"

namespace OrvexCore::Tools::Physics {

// The signal of a contact listener.
class ContactSignal : public OrvexSignals::ASignal<ContactSignals::Contact> {};

}  // namespace OrvexCore::Tools::Physics
