/*
 * Registers the type, which has no fields of its own to describe.
 */
#include "core/components/non_drawing_graphic.h"

#include "base/type.h"

REGISTER_TYPE(QEL::Stavik::UI::NonDrawingGraphic);
