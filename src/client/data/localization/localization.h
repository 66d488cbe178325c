#pragma once

#include "engine/scene/component.h"

/// Gives the `Text` on its object a text by id, and the language's own font if it has one.
class Localization : public Component {
public:
    static void Describe(base::Type<Localization>& type);

    void Refresh();

    std::string LOC_ID;

protected:
    void OnStarted() override { Refresh(); }
};
