/*
 * Implements the conversions behind `Value::As`. Each answers directly from a field where the kind
 * allows it, and otherwise goes through a temporary JSON scalar, which also turns objects away
 * with an error.
 */
#include "base/value.h"

#include "base/json.h"

namespace base {

namespace {

/// Scalars convert as they do in JSON.
Json ScalarOf(const Value& value)
{
    switch (value.GetKind()) {
    case Value::Kind::Bool:
        return value.As<bool>();
    case Value::Kind::Integer:
        return value.As<std::int64_t>();
    case Value::Kind::Real:
        return value.As<double>();
    case Value::Kind::Text:
        return value.As<std::string_view>();
    default:
        // None does not get this far, because each caller answers it first.
        throw Error("An object does not convert to a number, a truth value or text");
    }
}

}  // namespace

void Value::Hold(Object* object)
{
    // A null object makes the value None, so a null pointer and no value at all look the same.
    _object = object;
    _kind = object ? Kind::Object : Kind::None;
}

bool Value::ToBool() const
{
    // Relies on the order of `Kind`: None, Bool and Integer come first and share `_integer`, which
    // is 0 for None.
    return _kind <= Kind::Integer ? _integer != 0 : ScalarOf(*this).AsBool();
}

std::int64_t Value::ToInteger() const
{
    return _kind <= Kind::Integer ? _integer : ScalarOf(*this).AsInt64();
}

double Value::ToReal() const
{
    if (_kind == Kind::Real)
        return _real;
    return _kind <= Kind::Integer ? static_cast<double>(_integer) : ScalarOf(*this).AsDouble();
}

std::string Value::ToText() const
{
    return _kind == Kind::Text || _kind == Kind::None ? _text : ScalarOf(*this).AsText();
}

void Value::FailConverting(const char* signature) const
{
    throw Error("The value is no " + TypeNameIn(signature));
}

}  // namespace base
