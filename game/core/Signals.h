#pragma once

#include "game/core/ABaseSignal.h"

namespace hotel {

class Upgrade;
class Request;
class LimitedInTimeRequest;

// The game's signals, each a distinct type so that the hub keeps separate subscriber lists.
struct Signals {
    class EarnMoney : public ASignalOf<float> {};
    class UpgradeLevelUp : public ASignalOf<Upgrade*> {};
    class NewCleaningRequest : public ASignalOf<Request*> {};
    class RequestCompetedSignal : public ASignalOf<Request*> {};
    class NewLimitedInTimeRequest : public ASignalOf<LimitedInTimeRequest*> {};
    class EndRequest : public ASignalOf<Request*> {};
};

}  // namespace hotel
