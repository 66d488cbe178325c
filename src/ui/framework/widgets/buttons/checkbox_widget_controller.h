#pragma once

#include "engine/scene/component.h"

namespace QEL::Stavik::UI {

/// A check mark that its owner sets and clears.
class CheckboxWidgetController : public Component {
public:
    static void Describe(base::Type<CheckboxWidgetController>& type);

    void SetCheck(bool isChecked);
    /// False while the whole box is hidden.
    bool Checked() const;

private:
    Ref<SceneObject> _CheckedMark;
};

}  // namespace QEL::Stavik::UI

using QEL::Stavik::UI::CheckboxWidgetController;
