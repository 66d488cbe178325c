#include "base/object.h"

#include <deque>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/type_name.h"

namespace base {

namespace {

/// Hands out life cells, each time with a serial number that was never used before.
class LifePool {
public:
    LifeCell* Take(Object* owner)
    {
        std::lock_guard lock(_mutex);
        if (_free.empty())
            _free.push_back(&_cells.emplace_back());
        LifeCell* cell = _free.back();
        _free.pop_back();
        *cell = {owner, ++_lastSerial};
        return cell;
    }

    void GiveBack(LifeCell* cell)
    {
        std::lock_guard lock(_mutex);
        *cell = {};
        _free.push_back(cell);
    }

private:
    std::mutex _mutex;
    std::deque<LifeCell> _cells;
    std::vector<LifeCell*> _free;
    std::uint64_t _lastSerial = 0;
};

LifePool& Lives()
{
    // Never destroyed: static objects give their cells back while the program exits.
    static auto* pool = new LifePool;
    return *pool;
}

}  // namespace

Object::~Object()
{
    if (_life)
        Lives().GiveBack(_life);
}

void Object::Release() const noexcept
{
    if (__atomic_sub_fetch(&_holders, 1, __ATOMIC_ACQ_REL) != 0)
        return;
    const_cast<Object*>(this)->MarkDestroyed();
    _holders = 1;  // A destructor may hold `this` for a moment.
    delete this;
}

void Object::MarkDestroyed()
{
    _alive = false;
    if (_life)
        _life->Owner = nullptr;
}

const LifeCell* Object::MakeLife() const
{
    _life = Lives().Take(_alive ? const_cast<Object*>(this) : nullptr);
    return _life;
}

void ThrowEmpty(const char* signature)
{
    throw std::logic_error("Used an empty or destroyed " + TypeNameIn(signature));
}

void ThrowNotAnObject(const char* signature)
{
    throw std::logic_error("This " + TypeNameIn(signature) + " does not derive from base::Object");
}

}  // namespace base
