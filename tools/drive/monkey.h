#pragma once

#include "base/list.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>

namespace drive {

/// A careless player, to find what breaks: with a seeded draw it taps, holds, drags and scrolls what it can see and
/// reach, types odd texts into fields, waits, and presses the back key. When the game quits, it starts it again.
///
/// It stops at the first error that the game logs, and where the player is stuck. The player is stuck when what can be
/// tapped, and the mode, have stayed the same for `StuckActions` actions, and neither pressing the back key a few times
/// nor then waiting `StuckSeconds` changes them. A blocking busy indicator that stays up is caught by the same rule,
/// since it leaves nothing to tap. The player is stuck too where for as long there has been no button, no window and
/// no battle turn going on, whatever figures there are to tap.
class Monkey {
public:
    static constexpr int StuckActions = 200;
    static constexpr double StuckSeconds = 120;

    explicit Monkey(uint32_t seed);

    /// Throws `base::Error`, which names the last actions, on an error in the log or where the player is stuck.
    void Play(int actions);

    /// When set, an error in the log goes to it, with the last actions, and play goes on.
    std::function<void(const std::string&)> OnError;

    int ActionsDone() const { return _done; }
    int Restarts() const { return _restarts; }

private:
    std::string Act();
    std::string TapSomething();
    std::string HoldSomething();
    std::string DragSomething();
    std::string WheelSomething();
    std::string TypeSomewhere();
    std::string Pause();

    /// Throws when the player is stuck.
    void LookForWayOut();
    /// Throws when there has long been nothing to press, read or watch.
    void LookForLife();
    void RestartGame();
    std::string Describe(const std::string& what) const;
    [[noreturn]] void Fail(const std::string& why) const;

    int Draw(int count);

    std::mt19937 _dice;
    /// What can be tapped after the last action.
    List<std::string> _tappable;
    std::deque<std::string> _recent;
    size_t _state = 0;
    int _sameFor = 0;
    int _lifelessFor = 0;
    int _done = 0;
    int _restarts = 0;
};

}  // namespace drive
