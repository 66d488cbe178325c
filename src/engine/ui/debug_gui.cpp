#include "engine/ui/debug_gui.h"

#include "base/text.h"
#include "engine/assets/instantiate.h"
#include "engine/scene/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_area.h"

namespace engine::DebugGui {
namespace {

/// Stands on every element's object, and remembers from one frame to the next what it was made for.
struct Element : Component {
    std::string_view Template;
    Anchoring NaturalAnchoring;
    /// A click that a frame's call has not yet taken, or an edit.
    bool Touched = false;
};

/// An open row or column, and how many elements it has been given in this frame.
struct Group {
    Ref<SceneObject> Holder;
    int Used = 0;
};

SkinSettings skin;
Ref<SceneObject> canvas;
List<Group> openGroups;

Ref<Element> Make(std::string_view templateId, const Group& group)
{
    const Ref<SceneObject> object = Instantiate(templateId, group.Holder);
    object->SetSiblingIndex(group.Used);
    object->SetName(base::Replace(object->Name(), "(Clone)", ""));
    const Ref<Element> element = object->AddComponent<Element>();
    element->Template = templateId;
    element->NaturalAnchoring = RectTransform::Of(object)->Anchoring();

    const auto noteTouch = [element] { element->Touched = true; };
    if (const Ref<engine::Button> button = object->GetComponent<engine::Button>())
        button->Clicked.Add(element, noteTouch);
    if (const Ref<InputField> field = object->GetComponent<InputField>())
        field->ValueChanged.Add(element, noteTouch);
    return element;
}

void Place(const Ref<Element>& element, const Look& look)
{
    constexpr Vec2 TopLeft{0, 1};
    Anchoring anchoring = element->NaturalAnchoring;
    anchoring.pivot = TopLeft;
    const Vec2 size = look.Area ? look.Area->Size() : Vec2(look.Width, look.Height);
    for (const Dimension dimension : {Horizontal, Vertical}) {
        if (size[dimension] <= 0)
            continue;
        anchoring.anchorMin[dimension] = anchoring.anchorMax[dimension] = TopLeft[dimension];
        anchoring.sizeDelta[dimension] = size[dimension];
        anchoring.fitsContent[dimension] = false;
    }
    if (look.Area)
        anchoring.position = {look.Area->x, -look.Area->y};

    element->GetOrAddComponent<LayoutElement>()->SetIgnore(look.Area.has_value());
    if (const Ref<RectTransform> rect = RectTransform::Of(element); rect->Anchoring() != anchoring)
        rect->SetAnchoring(anchoring);
}

/// The object that stood at this place in the last frame serves again, if it is of the same kind.
Ref<Element> Next(std::string_view templateId, const Look& look)
{
    if (!canvas) {
        canvas = Instantiate("ui/debug/screen");
        canvas->KeepAcrossScenes();
        openGroups.Clear();
    }
    if (openGroups.IsEmpty())
        openGroups.Add({canvas});

    Group& group = openGroups.back();
    Ref<Element> element;
    if (group.Used < group.Holder->ChildCount())
        element = group.Holder->Child(group.Used)->GetComponent<Element>();
    if (!element || element->Template != templateId)
        element = Make(templateId, group);
    ++group.Used;
    Place(element, look);
    return element;
}

Ref<Text> Dress(const Ref<Element>& element, const Look& look, float skinFontSize, Alignment usualAlignment)
{
    const Ref<Text> label = element->GetComponentInChildren<Text>();
    label->SetColor(look.Color.value_or(skin.Color));
    label->SetAlign(look.Align.value_or(usualAlignment));
    if (const float size = look.FontSize.value_or(skinFontSize); size != label->FontSize())
        label->SetFontSize(size);
    return label;
}

void CloseGroup()
{
    const Group group = openGroups.TakeAt(openGroups.Count() - 1);
    while (group.Holder && group.Holder->ChildCount() > group.Used)
        DestroyImmediate(group.Holder->Child(group.Used));
}

/// Removes what this frame did not ask for. A group may still be open, when its component returned early.
void FinishFrame()
{
    if (openGroups.IsEmpty())
        DestroyImmediate(canvas);
    while (!openGroups.IsEmpty())
        CloseGroup();
}

const FrameStep FinishStep{Phase::LateTick, "debug interface", FinishFrame};
const ShutdownStep ResetStep{[] { skin = {}; }};

}  // namespace

SkinSettings& Skin()
{
    return skin;
}

void Label(const std::string& text, const Look& look)
{
    Dress(Next("ui/debug/label", look), look, skin.LabelFontSize, Alignment::Left)->SetText(text);
}

void Box(const std::string& text, const Look& look)
{
    Dress(Next("ui/debug/box", look), look, skin.LabelFontSize, Alignment::Center)->SetText(text);
}

bool Button(const std::string& text, const Look& look)
{
    const Ref<Element> element = Next("ui/debug/button", look);
    const Ref<Text> label = Dress(element, look, skin.ButtonFontSize, Alignment::Center);
    // A click belongs to the button that the player saw, not to another that has just taken its place.
    const bool clicked = std::exchange(element->Touched, false) && label->GetText() == text;
    label->SetText(text);
    element->Object()->SetName(base::Replace(text, "\n", " "));
    return clicked;
}

bool TextField(const std::string& name, std::string& value, const Look& look)
{
    const Ref<Element> element = Next("ui/debug/field", look);
    const Ref<Text> label = Dress(element, look, skin.ButtonFontSize, Alignment::Center);
    if (look.Height <= 0 && !look.Area) {
        // Without a height of its own the field grows with its font, so that its line stays inside its frame.
        const float insets = -RectTransform::Of(label)->SizeDelta().y;
        Look fitted = look;
        fitted.Height = std::max(element->NaturalAnchoring.sizeDelta.y, std::ceil(label->LineHeight() + insets));
        Place(element, fitted);
    }
    const Ref<InputField> field = element->GetComponent<InputField>();
    const bool edited = element->Touched && element->Object()->Name() == name;
    if (edited)
        value = field->Value();
    else if (field->Value() != value)
        field->SetValue(value);
    element->Touched = false;
    element->Object()->SetName(name);
    return edited;
}

void Space(float length)
{
    Next("ui/debug/space", {.Width = length, .Height = length});
}

void BeginRow(const Look& look)
{
    openGroups.Add({Next("ui/debug/row", look)->Object()});
}

void BeginColumn(const Look& look)
{
    openGroups.Add({Next("ui/debug/column", look)->Object()});
}

void BeginPanel(const Ptr<Texture>& background, const Look& look)
{
    const Ref<SceneObject> panel = Next("ui/debug/panel", look)->Object();
    panel->GetComponent<Image>()->SetTexture(background);
    openGroups.Add({panel});
}

/// Where the content stood in the last frame: the thumb's share of the bar is the view's of the content.
void ShowScrollbar(const Ref<SceneObject>& scroll)
{
    const Ref<SceneObject> bar = scroll->FindChild("Scrollbar");
    const float view = RectTransform::Of(scroll)->Height();
    const float content = RectTransform::Of(scroll->FindChild("Content"))->Height();
    bar->SetActive(content > view && view > 0);
    if (!bar->IsActiveSelf())
        return;
    const Ref<RectTransform> place = RectTransform::Of(bar);
    if (place->SizeDelta().x != skin.ScrollbarWidth)
        place->SetSizeDelta({skin.ScrollbarWidth, place->SizeDelta().y});
    const float share = view / content;
    const float low = std::clamp(scroll->GetComponent<ScrollArea>()->VerticalPosition(), 0.f, 1.f) * (1 - share);
    const Ref<RectTransform> thumb = RectTransform::Of(bar->FindChild("Thumb"));
    if (thumb->AnchorMin().y != low) {
        thumb->SetAnchors({0, low}, {1, low + share});
        thumb->SetOffsets({}, {});
    }
}

void BeginScroll(const Look& look)
{
    const Ref<SceneObject> scroll = Next("ui/debug/scroll", look)->Object();
    ShowScrollbar(scroll);
    openGroups.Add({scroll->FindChild("Content")});
}

void End()
{
    if (openGroups.Count() > 1)
        CloseGroup();
}

}  // namespace engine::DebugGui
