#include "engine/assets/short_key.h"

namespace engine {
namespace {

/// What any object of a template may write in place of a whole component; docs/ui.md shows them at work.
const ShortKey CanvasKeys[] = {
    {"rect", "RectTransform.Anchoring"},
    {"image", "Image.Sprite"},
    {"label", "Text.Label"},
    {"text", "Text.Text"},
    {"style", "Text.Style"},
    {"size", "Text.Size"},
    {"align", "Text.Align"},
    {"color", "Graphic.Color"},
    {"hits", "Graphic.TakesHits"},
    {"alpha", "CanvasGroup.Alpha"},
    {"floating", "LayoutElement.Ignore"},
};

}  // namespace
}  // namespace engine
