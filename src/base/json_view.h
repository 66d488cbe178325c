#pragma once

#include "base/json_kind.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace base {

class Json;
struct JsonViewMember;

/// A read-only look at one value of a `JsonDocument`. It is two words, copies nothing, and is valid while the
/// document lives.
class JsonView {
public:
    /// The parser's position in a document, kept opaque so that its header stays out of ours.
    struct Cursor {
        const void* Document = nullptr;
        size_t Position = 0;

        bool operator==(const Cursor&) const = default;
    };

    struct ItemIterator {
        Cursor At;

        JsonView operator*() const;
        ItemIterator& operator++();
        bool operator==(const ItemIterator&) const = default;
    };

    struct MemberIterator {
        Cursor At;

        JsonViewMember operator*() const;
        MemberIterator& operator++();
        bool operator==(const MemberIterator&) const = default;
    };

    template<class Iterator>
    struct Range {
        Iterator First;
        Iterator Last;

        Iterator begin() const { return First; }
        Iterator end() const { return Last; }
    };

    explicit JsonView(Cursor cursor)
        : _cursor(cursor)
    {
    }

    JsonKind Kind() const;
    bool IsNull() const { return Kind() == JsonKind::Null; }

    /// These convert and throw as `Json`'s do.
    bool AsBool() const;
    int64_t AsInt64() const;
    double AsDouble() const;
    std::string_view AsString() const;

    /// The number of items or members; 0 for anything else.
    size_t Size() const;
    /// Null counts as empty. Any other kind throws.
    Range<ItemIterator> Items() const;
    Range<MemberIterator> Members() const;
    /// Searches the members one by one.
    std::optional<JsonView> Find(std::string_view key) const;

    /// A deep copy that outlives the document.
    Json ToJson() const;

private:
    Cursor _cursor;
};

struct JsonViewMember {
    std::string_view Key;
    JsonView Value;
};

/// Parsed JSON text, for reading large documents straight into records without building `Json` values.
class JsonDocument {
public:
    /// Throws `JsonError` as "source:line:column: what is wrong". The text is not needed afterwards.
    explicit JsonDocument(std::string_view text, std::string_view source = "JSON");
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    JsonView Root() const;

private:
    struct Parsed;
    std::unique_ptr<Parsed> _parsed;
};

}  // namespace base
