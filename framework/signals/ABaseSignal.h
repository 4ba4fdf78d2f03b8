/*
 * Keeps a list of shared callbacks, adds and removes them by handler or by handle, and runs them
 * when a derived class calls InvokeCallbacks. The list shares ownership of a callback, while the
 * callback reaches its signal through a shared cell that the destructor sets to null, so a handle
 * may outlive its signal. Membership is recorded twice, in the list and in the callback's _added
 * flag, and code that changes one must change the other. Conditions, countdown and priority live
 * in the callback, and the signal reads them while dispatching.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/events/CallbackList.h"
#include "framework/signals/Api/ISignal.h"
#include "framework/signals/Api/ISignalCallback.h"
#include "framework/signals/SignalType.h"

namespace OrvexSignals {

// The callback list shared by every signal kind: ordered by priority, with countdowns, gates and
// switch-off conditions. THandler is the handler type, a Delegate of the signal's arguments.
template <class THandler>
class ABaseSignal : public Api::ISignal {
public:
    class Callback;
    using CallbackPtr = std::shared_ptr<Callback>;

    ABaseSignal() : self_(std::make_shared<ABaseSignal*>(this)) {}
    ~ABaseSignal() override { *self_ = nullptr; }
    ABaseSignal(const ABaseSignal&) = delete;
    ABaseSignal& operator=(const ABaseSignal&) = delete;

    SignalHub* hub() const override { return _hub; }
    void SetHub(SignalHub* hub) override {
        if (_hub) throw std::logic_error("Hub can be set only once. From SignalHub.");
        _hub = hub;
    }
    bool dispatchToParent() const override { return _dispatchToParent; }
    void SetDispatchToParent(bool value) override { _dispatchToParent = value; }
    const std::string& hash() const override {
        // Worked out on first use, because typeid(*this) in this base's constructor would name the
        // base rather than the concrete signal class.
        if (_hash.empty()) _hash = SignalType::NameOf(typeid(*this));
        return _hash;
    }
    int count() const { return static_cast<int>(_callbacks.size()); }

    CallbackPtr On(THandler handler) {
        if (!handler) throw std::invalid_argument("Signal handler is empty.");
        auto callback = std::make_shared<Callback>(typename Callback::Key{}, self_, std::move(handler));
        Add(callback);
        return callback;
    }
    CallbackPtr On(const CallbackPtr& callback) {
        // Compares the cells, not signal addresses: a callback of a destroyed signal holds its own
        // cell, so it cannot match a new signal built at the same address.
        if (!callback || callback->_signal != self_) {
            throw std::logic_error("Callback does not belong to this signal.");
        }
        if (Has(*callback)) throw std::logic_error("Signal already contains this callback.");
        Add(callback);
        return callback;
    }
    CallbackPtr On(THandler handler, bool single) {
        if (single) {
            if (CallbackPtr existing = Get(handler)) return existing;
        }
        return On(std::move(handler));
    }
    CallbackPtr On(bool isOn, THandler handler) { return isOn ? On(std::move(handler)) : Off(handler); }
    CallbackPtr On(bool isOn, THandler handler, bool single) {
        return isOn ? On(std::move(handler), single) : Off(handler);
    }

    CallbackPtr Once(THandler handler) { return SpendOnce(On(std::move(handler))); }
    CallbackPtr Once(const CallbackPtr& callback) { return SpendOnce(On(callback)); }
    // With single set, an existing subscription of the handler is reused and limited to one more
    // run, even if it had no limit before.
    CallbackPtr Once(THandler handler, bool single) { return SpendOnce(On(std::move(handler), single)); }
    CallbackPtr Once(bool isOn, THandler handler) { return isOn ? Once(std::move(handler)) : Off(handler); }
    CallbackPtr Once(bool isOn, THandler handler, bool single) {
        return isOn ? Once(std::move(handler), single) : Off(handler);
    }

    // Removes every callback of the handler; returns the first of them, or none.
    CallbackPtr Off(const THandler& handler) {
        // Looked up before the removal, since afterwards the list no longer holds it.
        CallbackPtr first = Get(handler);
        _callbacks.RemoveIf([&](const auto& n) {
            if (n.entry->_handler != handler) return false;
            n.entry->_added = false;
            return true;
        });
        return first;
    }
    void Off(const CallbackPtr& callback) {
        if (!callback || !Remove(*callback)) throw std::logic_error("Signal does not contain this callback.");
    }
    void OffAll() {
        // Handles kept by callers would otherwise still count as added, and On() with one of them
        // would throw.
        _callbacks.ForEach([](const auto& n) { n.entry->_added = false; });
        _callbacks.Clear();
    }

    bool Has(const THandler& handler) const { return Get(handler) != nullptr; }
    bool Has(const Callback& callback) const { return callback._added && *callback._signal == this; }
    bool Has(const CallbackPtr& callback) const { return callback && Has(*callback); }
    CallbackPtr Get(const THandler& handler) const {
        CallbackPtr found;
        _callbacks.ForEach([&](const auto& n) {
            if (!found && n.entry->_handler == handler) found = n.entry;
        });
        return found;
    }

protected:
    // Runs the callbacks for one dispatch over the callbacks present when it began, so a handler may
    // add, remove or dispatch this signal again without disturbing the walk in progress.
    template <class... Args>
    void InvokeCallbacks(const Args&... args) {
        if (_callbacks.empty()) return;
        _callbacks.Walk([&](auto& node) {
            // A copy of the shared pointer, so the callback stays alive if its own handler removes
            // it.
            const CallbackPtr callback = node.entry;
            // AllTrue is true for an empty list, so without the empty check a callback with no
            // such condition would be removed at its first dispatch.
            if (!callback->_offWhenEarlyPredicate.empty() && AllTrue(callback->_offWhenEarlyPredicate)) {
                Remove(*callback);
            }
            // Has is asked here because an earlier handler in this walk, or the check above, may
            // have removed the callback. An empty _whenPredicate lets it run.
            if (Has(*callback) && AllTrue(callback->_whenPredicate) && callback->_countdown != 0) {
                callback->_handler(args...);
                // Countdown(2) goes 2, 1, 0 over two runs and the callback is then swept out
                // below; the default -1 is not lowered, so it sets no limit. A dispatch held back
                // by When uses up nothing.
                if (callback->_countdown > 0) --callback->_countdown;
            }
            // Checked even when the handler was held back in this dispatch; Remove does nothing if
            // the callback has already gone.
            if (!callback->_offWhenLatePredicate.empty() && AllTrue(callback->_offWhenLatePredicate)) {
                Remove(*callback);
            }
        });
        _callbacks.RemoveIf(
            [](const auto& n) {
                if (n.entry->_countdown != 0) return false;
                n.entry->_added = false;
                return true;
            },
            SIZE_MAX, true);
    }

private:
    using Predicates = std::vector<Api::ISignalCallback::Predicate>;

    static bool AllTrue(const Predicates& predicates) {
        for (const auto& predicate : predicates) {
            if (!predicate()) return false;
        }
        return true;
    }
    static CallbackPtr SpendOnce(CallbackPtr callback) {
        if (callback) callback->_countdown = 1;
        return callback;
    }
    // After the last callback of a higher or equal priority, which keeps the adding order within one.
    void Add(const CallbackPtr& callback) {
        // With priorities 5, 0 and 0 in the list, a new 3 goes before the first 0 and a new 0 goes
        // last.
        _callbacks.Insert(callback, [&](const CallbackPtr& c) { return c->_priority < callback->_priority; });
        callback->_added = true;
    }
    bool Remove(Callback& callback) {
        if (!Has(callback)) return false;
        _callbacks.RemoveIf([&](const auto& n) { return n.entry.get() == &callback; }, 1);
        callback._added = false;
        return true;
    }
    void Sort() {
        _callbacks.StableSort(
            [](const CallbackPtr& a, const CallbackPtr& b) { return a->_priority > b->_priority; });
    }

    // Callbacks reach their signal through this cell, which is emptied when the signal goes away.
    std::shared_ptr<ABaseSignal*> self_;
    engine::CallbackList<CallbackPtr> _callbacks;
    SignalHub* _hub = nullptr;
    mutable std::string _hash;
    bool _dispatchToParent = false;
};

template <class THandler>
class ABaseSignal<THandler>::Callback final : public Api::ISignalCallback,
                                              public std::enable_shared_from_this<Callback> {
    // Tag for the constructor, which has to be public for std::make_shared; outside code cannot
    // name this private type.
    struct Key {};

public:
    Callback(Key, std::shared_ptr<ABaseSignal*> signal, THandler handler)
        : _signal(std::move(signal)), _handler(std::move(handler)) {}

    const THandler& handler() const { return _handler; }
    int priority() const override { return _priority; }
    int countdown() const override { return _countdown; }

    // Answers false once the signal is gone, whereas On, Once and Off then throw from Signal().
    bool IsAddedToSignal() const override { return *_signal && (*_signal)->Has(*this); }
    void On() override { Signal().On(this->shared_from_this()); }
    void Once() override { Signal().Once(this->shared_from_this()); }
    void Off() override { Signal().Off(this->shared_from_this()); }

    Callback& When(Predicate predicate) override {
        _whenPredicate.push_back(std::move(predicate));
        return *this;
    }
    // Conditions of the same kind must all hold at once to remove the callback; early ones are
    // tested before the handler, late ones after it.
    Callback& OffWhen(Predicate predicate, bool late) override {
        (late ? _offWhenLatePredicate : _offWhenEarlyPredicate).push_back(std::move(predicate));
        return *this;
    }
    Callback& Priority(int value) override {
        _priority = value;
        // A new callback enters the list at priority 0, so On(handler)->Priority(5) relies on this
        // sort to move it forward.
        if (*_signal) (*_signal)->Sort();
        return *this;
    }
    Callback& Countdown(int value) override {
        _countdown = value;
        return *this;
    }

private:
    friend class ABaseSignal;

    ABaseSignal& Signal() const {
        if (!*_signal) throw std::logic_error("The signal of this callback no longer exists.");
        return **_signal;
    }

    std::shared_ptr<ABaseSignal*> _signal;
    THandler _handler;
    int _priority = 0;
    int _countdown = -1;
    bool _added = false;
    Predicates _whenPredicate;
    Predicates _offWhenEarlyPredicate;
    Predicates _offWhenLatePredicate;
};

}  // namespace OrvexSignals
