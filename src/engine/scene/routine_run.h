#pragma once

#include "base/ref.h"
#include "engine/scene/routine.h"

#include <vector>

namespace engine {

class Component;

/// A started routine, together with the routines nested in it. For the engine's own use.
class RoutineRun : public base::Object {
public:
    /// The moments of a frame at which waiting routines go on.
    enum class Queue { Frame, FixedStep, EndOfFrame };

    static RoutineHandle Start(Component& owner, Routine routine);
    static void Resume(Queue queue);
    static void ClearQueues();

    bool IsRunning() const { return !_ended; }
    void Stop();

    void Enter(Routine::Frame callee);
    void WaitFor(const Wait& wait);
    void WaitFor(RoutineRun& other);
    /// Takes the exception that is leaving one of the nested routines.
    void Fail(Routine::Promise& promise);

private:
    static void Step(Ptr<RoutineRun> run);

    bool IsDue() const;
    /// Runs up to the next wait, and says whether the routine came to its end instead.
    bool Advance();
    void Complete();

    Routine _outermost;
    Routine::Frame _innermost;
    std::vector<Ptr<RoutineRun>>* _queue = nullptr;
    double _dueTime = 0;
    int _waitingSinceFrame = 0;
    Wait::Kind _waitingFor = Wait::Kind::Frame;
    bool _stepping = false;
    bool _ended = false;
    Ref<Component> _owner;
    std::vector<Ptr<RoutineRun>> _waiters;
};

}  // namespace engine
