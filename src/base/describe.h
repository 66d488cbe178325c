#pragma once

// What the header of a described class needs. Its source file includes "base/type.h".

#include "base/enum.h"
#include "base/list.h"
#include "base/ref.h"

namespace base {

class Json;

template<class T>
class Type;

}  // namespace base
