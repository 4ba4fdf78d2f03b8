/*
 * Builds a BotSight from the live scene objects. Rescan refreshes lists of handles about once a
 * second, and each Look walks those lists, skipping what is gone or hidden, and copies out
 * positions, numbers and texts. Two facts are carried from look to look in the object itself: when
 * the no-free-place message was last seen, and whether the desk's pile has ever held money.
 */
#include "game/bot/BotEyes.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/characters/Player.h"
#include "game/core/Messages.h"
#include "game/economy/BalanceView.h"
#include "game/economy/MoneyStack.h"
#include "game/guests/Reception.h"
#include "game/guests/ReceptionQueue.h"
#include "game/places/BuyZone.h"
#include "game/places/InteractablePlace.h"
#include "game/places/InteractablePlayerZone.h"
#include "game/ui/MessagePopup.h"

namespace hotel {

namespace {

constexpr double kRescanSeconds = 1.0;

template <class T>
void Gather(engine::Engine& engine, std::vector<engine::Handle<T>>& out) {
    out.clear();
    for (T* found : engine.FindObjectsOfType<T>(true)) out.emplace_back(found);
}

// A handle kept since the last scan may have lost its object, so null counts as not shown.
bool Shown(const engine::Component* component) {
    return component && component->gameObject().activeInHierarchy();
}

}  // namespace

// Takes the first run of digits and stops at the next other character: "x12y5" reads 12.
long BotEyes::ReadNumber(const std::string& label) {
    // 64-bit whatever `long` is (32-bit in the browser build), capped where it is returned.
    long long value = 0;
    bool digits = false;
    for (char c : label) {
        // isdigit is undefined for negative values, which bytes of non-ASCII text can be where
        // char is signed.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
            // Once the value reaches 10^12 further digits are ignored, so it stays below 10^13 and
            // cannot overflow.
            if (value < 1'000'000'000'000LL) value = value * 10 + (c - '0');
        } else if (digits) {
            break;
        }
    }
    return static_cast<long>(std::min<long long>(value, std::numeric_limits<long>::max()));
}

void BotEyes::Rescan(double now) {
    scannedAt_ = now;
    worker_ = engine_->FindObjectOfType<Player>();
    Gather(*engine_, balanceLabels_);
    Gather(*engine_, piles_);
    Gather(*engine_, zones_);
    Gather(*engine_, desks_);
    Gather(*engine_, messages_);
}

// Leaves `feet` untouched when it returns false.
bool BotEyes::WorkerFeet(engine::Vector3& feet) {
    if (!worker_) return false;
    feet = worker_->transform().position();
    return true;
}

BotSight BotEyes::Look() {
    BotSight sight;
    sight.time = engine_->time().time();
    // A missing worker forces a scan on every look until one is found. The first look scans as
    // well.
    if (!worker_ || sight.time - scannedAt_ >= kRescanSeconds) Rescan(sight.time);
    sight.workerSeen = WorkerFeet(sight.worker);

    for (const engine::Handle<BalanceView>& label : balanceLabels_)
        if (Shown(label.get()) && label->_text) sight.balance = ReadNumber(label->_text->text());

    for (const engine::Handle<MoneyStack>& pile : piles_)
        if (Shown(pile.get()) && pile->MoneyCount() > 0)
            sight.money.push_back({pile->transform().position(), pile->MoneyCount()});

    for (const engine::Handle<BuyZone>& zone : zones_) {
        if (!Shown(zone.get()) || !zone->_priceText) continue;
        // A label without a number reads 0, so such a zone is not offered for sale.
        const long price = ReadNumber(zone->_priceText->text());
        if (price > 0)
            sight.forSale.push_back({zone->transform().position(), static_cast<int>(price),
                                     dynamic_cast<const InteractablePlace*>(zone->Place()) != nullptr});
    }

    // Only the first desk that is shown together with its check-in zone is reported.
    for (const engine::Handle<Reception>& desk : desks_) {
        if (!Shown(desk.get()) || !Shown(desk->_checkInZone)) continue;
        BotSight::Desk seen;
        seen.zone = desk->_checkInZone->transform().position();
        seen.guestAtDesk =
            desk->GuestToCheckIn() != nullptr || (desk->_highlight && desk->_highlight->activeInHierarchy());
        seen.guestsInLine = desk->Queue() ? desk->Queue()->GuestsCount() : 0;
        // Never set back to false: collecting the bills does not undo that the desk has paid.
        if (desk->_moneyStack && desk->_moneyStack->MoneyCount() > 0) deskHasPaid_ = true;
        sight.desk = seen;
        break;
    }

    for (const engine::Handle<MessagePopup>& popup : messages_)
        if (popup && popup->_model && popup->_model->activeInHierarchy() && popup->_messageText)
            sight.message = popup->_messageText->text();
    // The time is renewed while the message shows and kept after it goes, so a skill can tell how
    // long ago it was.
    if (sight.message == Messages::NoAvailablePlaces) noFreePlaceSeenAt_ = sight.time;
    sight.noFreePlaceSeenAt = noFreePlaceSeenAt_;
    sight.deskHasPaid = deskHasPaid_;
    return sight;
}

}  // namespace hotel
