#pragma once

#include "engine/scene/component.h"

/// Says which broadcast reaches a listener's method.
struct FXEventMessageAttribute {
    std::string_view MessageId;
    std::string_view Method;
};

/// Lets the broadcasts of effects reach its object, as calls by name with the broadcast's data.
class FXMessageListener : public Component {
public:
    /// The broadcasts that the class answers. "DB/fxEventDB" must pair them the same way.
    virtual List<FXEventMessageAttribute> Messages() const { return {}; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    /// Passes a message on to whatever else is on the object.
    void Forward(std::string_view message);
};
