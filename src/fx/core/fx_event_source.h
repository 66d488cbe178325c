#pragma once

#include "base/json.h"
#include "base/ptr.h"

/// A piece of a template that is read only when the effect's events are. All clones of the template share it.
class FXEventSource {
public:
    static FXEventSource FromJson(const base::Json& json) { return FXEventSource(json); }

    FXEventSource() = default;
    explicit FXEventSource(const base::Json& json)
        : _json(New<base::Json>(json))
    {
    }

    /// Null when the template leaves it out.
    base::Json ToJson() const { return _json ? *_json : base::Json(); }
    bool IsGiven() const { return _json && !_json->IsNull(); }

private:
    Ptr<base::Json> _json;
};
