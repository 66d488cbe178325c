#pragma once

#include "battle/actors/callout_info.h"
#include "engine/scene/component.h"

class ActorController;
class OutputData;

namespace UI {

/// Shows one actor's callouts one after another, so that each can be read. Once the actor is dead only damage shows.
class CalloutQueue : public Component {
public:
    /// The first of a burst shows inside this call.
    void Add(const Ref<ActorController>& actor, const Ptr<CalloutInfo>& callout);
    /// The output's callouts that have a text.
    void Add(const Ref<ActorController>& actor, const Ptr<OutputData>& output);

private:
    void Wake(const Ref<ActorController>& actor);
    Routine ShowCallouts(Ref<ActorController> actor);

    List<Ptr<CalloutInfo>> _calloutInfos;
    RoutineHandle _showRoutine;
};

}  // namespace UI
