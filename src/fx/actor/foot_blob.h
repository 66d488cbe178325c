#pragma once

#include "engine/scene/component.h"

/// The contact shadow under one foot.
class FootBlob : public Component {};
