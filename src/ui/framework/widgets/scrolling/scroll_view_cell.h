#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace QEL::Stavik::UI {

/// The base of every cell of a `ScrollView`, on the root of its template. Out of view it stays active.
class ScrollViewCell : public Component {
public:
    /// The path of its template.
    const std::string& ReuseId() const { return _reuseId; }
    void SetReuseId(std::string path) { _reuseId = std::move(path); }
    Ref<RectTransform> LayoutRect() const { return RectTransform::Of(Object()); }

private:
    std::string _reuseId;
};

}  // namespace QEL::Stavik::UI

using QEL::Stavik::UI::ScrollViewCell;
