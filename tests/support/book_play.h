/*
 * Finds a card's widget by its card id and plays a finger on its scene object, either as a
 * complete tap or as a drag that is left unfinished. The two lookups by place differ only in the
 * controller type they search for, and what they return is what the tap and the drag take.
 */
#pragma once

#include "engine/ui/canvas.h"
#include "tests/support/engine_test.h"
#include "tests/support/finger.h"
#include "ui/battle/cards/ability_button_loadout_controller.h"
#include "ui/battle/cards/ability_card_draggable_controller.h"

/// What the journeys through the spellbook share: finding its cards by their ids, and moving them.
class BookPlay {
public:
    /// Not the likeness that follows the finger.
    template<class Widget>
    static Ref<Widget> WidgetOf(std::string_view id)
    {
        for (const Ref<Widget>& widget : engine::FindComponents<Widget>()) {
            // A widget that holds no card data is passed over before its id is read.
            if (widget->GetCardData() && widget->GetCardData()->Id() == id
                && widget->Object()->Parent()->Name() != "ButtonArea")
                return widget;
        }
        throw base::Error("No card " + std::string(id) + " is shown");
    }

    static Ref<SceneObject> InBook(std::string_view id)
    {
        return WidgetOf<AbilityCardDraggableController>(id)->Object();
    }
    static Ref<SceneObject> InTray(std::string_view id)
    {
        return WidgetOf<AbilityButtonLoadoutController>(id)->Object();
    }

    static void TapOn(const Ref<SceneObject>& card)
    {
        Finger finger;
        finger.Press(card);
        finger.Lift();
        EngineTest::RunFor(0.5);
    }

    /// The finger stays down.
    static Finger Carry(const Ref<SceneObject>& card, const Ref<SceneObject>& target)
    {
        // Centre to centre on the screen: a way of 300 pixels is passed on as 30 with a count of
        // 10.
        const Vec2 way = engine::ScreenRectOf(target).Center() - engine::ScreenRectOf(card).Center();
        Finger finger;
        finger.Press(card);
        finger.Move(way / 10.0f, 10);
        return finger;
    }
};
