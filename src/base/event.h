#pragma once

#include <vector>

#include "base/delegate.h"
#include "base/value.h"

namespace base {

struct MethodInfo;

/// The part of an `Event` that does not depend on its arguments.
class EventCore {
public:
    /// A listener that content named. Unlike those added by code, it is copied when its event is cloned.
    struct NamedListener {
        WeakHandle Owner;
        const MethodInfo* Method = nullptr;
        Value Argument;
    };

    /// The number of listeners whose owners are alive.
    int Count() const;
    explicit operator bool() const { return Count() > 0; }

    /// Removes the listeners that code added; those that content named stay.
    void Clear();
    void RemoveAll(const Object* owner);

    std::vector<NamedListener> NamedListeners() const;

protected:
    void AddListener(const DelegateCore& listener, bool first = false);
    void RemoveListener(const DelegateCore& listener);
    bool HasListener(const DelegateCore& listener) const;
    std::vector<DelegateCore> Snapshot() const;

private:
    friend struct EventAccess;

    void AddNamed(DelegateCore listener, const MethodInfo& method, const Value& argument);

    struct Entry {
        DelegateCore Listener;
        const MethodInfo* Named = nullptr;
        Value Argument = {};
    };

    std::vector<Entry> _entries;
};

/// Listeners called in the order they were added: `Died.Add(this, &Hud::OnDied)`, then `Died(actor)`.
/// A listener is never added twice and is skipped once its owner is gone. Changes made during a call apply to the next.
template<class... Args>
class Event : public EventCore {
public:
    using Listener = Delegate<Args...>;

    void Add(const Listener& listener) { AddListener(listener); }
    void Remove(const Listener& listener) { RemoveListener(listener); }
    bool Contains(const Listener& listener) const { return HasListener(listener); }

    template<class Owner, class F>
    void Add(const Owner& owner, F function)
    {
        AddListener(Listener(owner, std::move(function)));
    }
    /// Ahead of every listener there already is, also those that content named.
    template<class Owner, class F>
    void AddFirst(const Owner& owner, F function)
    {
        AddListener(Listener(owner, std::move(function)), true);
    }

    template<class Owner, class M, class C>
    void Remove(const Owner& owner, M C::* method)
    {
        if (owner)
            RemoveListener(Listener(owner, method));
    }

    void operator()(Args... args) const
    {
        for (const DelegateCore& listener : Snapshot())
            Listener::Call(listener, args...);
    }
};

}  // namespace base

using base::Event;
