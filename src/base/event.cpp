/*
 * Compares callbacks and keeps the list of them behind an event. Listeners added by code and those
 * named by content share one list, told apart by whether an entry points to a method description.
 * A call walks a copy of the list, so listeners may change the event while it runs.
 */
#include "base/event.h"

#include <algorithm>

namespace base {

bool DelegateCore::operator==(const DelegateCore& other) const
{
    if (_owner.Serial() != other._owner.Serial() || std::memcmp(_function, other._function, sizeof _function) != 0)
        return false;
    // Each delegate of a free function has its own closure, so targets differ and the function
    // pointer bytes, already found equal, decide. Lambdas leave those bytes zero and compare by
    // closure; methods have no closure and compare by object.
    const bool isFreeFunction = _closure && std::ranges::any_of(_function, [](char byte) { return byte != 0; });
    return isFreeFunction || _target == other._target;
}

int EventCore::Count() const
{
    return static_cast<int>(std::ranges::count_if(_entries, [](const Entry& entry) { return bool(entry.Listener); }));
}

void EventCore::Clear()
{
    std::erase_if(_entries, [](const Entry& entry) { return !entry.Named; });
}

void EventCore::RemoveAll(const Object* owner)
{
    const std::uint64_t serial = WeakHandle(owner).Serial();
    std::erase_if(_entries, [serial](const Entry& entry) { return entry.Listener.Owner().Serial() == serial; });
}

std::vector<EventCore::NamedListener> EventCore::NamedListeners() const
{
    std::vector<NamedListener> named;
    for (const Entry& entry : _entries) {
        if (entry.Named && entry.Listener)
            named.push_back({entry.Listener.Owner(), entry.Named, entry.Argument});
    }
    return named;
}

void EventCore::AddListener(const DelegateCore& listener, bool first)
{
    // Entries whose owners are gone are swept out here, so the list does not keep growing as
    // owners come and go.
    std::erase_if(_entries, [](const Entry& entry) { return !entry.Listener; });
    if (listener && !HasListener(listener))
        _entries.insert(first ? _entries.begin() : _entries.end(), {listener});
}

void EventCore::AddNamed(DelegateCore listener, const MethodInfo& method, const Value& argument)
{
    // Keeps only the address of `method`, which must outlive the entry. Unlike `AddListener`, this
    // does not look for duplicates.
    _entries.push_back({std::move(listener), &method, argument});
}

void EventCore::RemoveListener(const DelegateCore& listener)
{
    std::erase_if(_entries, [&listener](const Entry& entry) { return entry.Listener == listener; });
}

bool EventCore::HasListener(const DelegateCore& listener) const
{
    return std::ranges::any_of(_entries, [&listener](const Entry& entry) { return entry.Listener == listener; });
}

std::vector<DelegateCore> EventCore::Snapshot() const
{
    std::vector<DelegateCore> listeners;
    listeners.reserve(_entries.size());
    for (const Entry& entry : _entries)
        listeners.push_back(entry.Listener);
    return listeners;
}

}  // namespace base
