#pragma once
// engine::Event<Args...>: an ordered list of listeners.
//
// Listeners run in subscription order. A listener may unsubscribe itself or others, or subscribe
// new ones, while the event is being invoked: removed listeners are skipped from then on, and new
// ones first run on the next Invoke. A listener subscribed with an owner object is dropped once
// that object is destroyed.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Token = uint64_t;
    using Listener = std::function<void(Args...)>;

    Token Subscribe(Listener fn) { return Add(std::move(fn), {}, false); }
    // The listener lives only as long as `owner`.
    Token Subscribe(const Object* owner, Listener fn) {
        return Add(std::move(fn), owner ? owner->handle() : detail::HandleTable::Handle{}, owner != nullptr);
    }
    void Unsubscribe(Token token) {
        for (auto& e : entries_)
            if (e.token == token) e.removed = true;
        for (auto& e : added_)
            if (e.token == token) e.removed = true;
        Compact();
    }
    // Replaces every listener by this one.
    Token SetOnly(Listener fn) {
        Clear();
        return Subscribe(std::move(fn));
    }
    void Clear() {
        for (auto& e : entries_) e.removed = true;
        added_.clear();
        Compact();
    }

    bool HasListeners() const {
        for (auto& e : entries_)
            if (Live(e)) return true;
        for (auto& e : added_)
            if (Live(e)) return true;
        return false;
    }

    // A listener that throws ends this invoke; the event stays consistent for the next one.
    void Invoke(Args... args) {
        struct Guard {
            Event& e;
            explicit Guard(Event& ev) : e(ev) { ++e.invoking_; }
            ~Guard() {
                --e.invoking_;
                e.Compact();
            }
        } guard(*this);
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            if (!Live(entries_[i])) continue;
            // Copy: the listener may clear the event while it runs.
            Listener fn = entries_[i].fn;
            fn(args...);
        }
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        Token token;
        Listener fn;
        detail::HandleTable::Handle owner;
        bool owned;
        bool removed = false;
    };

    static bool Live(const Entry& e) {
        return !e.removed && (!e.owned || detail::HandleTable::Get().Alive(e.owner));
    }

    Token Add(Listener fn, detail::HandleTable::Handle owner, bool owned) {
        Token token = ++lastToken_;
        Entry e{token, std::move(fn), owner, owned};
        if (invoking_ > 0) {
            added_.push_back(std::move(e));
        } else {
            entries_.push_back(std::move(e));
        }
        return token;
    }

    void Compact() {
        if (invoking_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return !Live(e); });
        for (auto& e : added_)
            if (Live(e)) entries_.push_back(std::move(e));
        added_.clear();
    }

    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    Token lastToken_ = 0;
    int invoking_ = 0;
};

}  // namespace engine
