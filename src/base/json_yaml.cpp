/*
 * Reads one YAML document into a `Json`, pulling events from libfyaml and building the values by
 * recursion. Each reading method starts with the current event on the first event of its value and
 * leaves it on the last, so callers advance before reading the next value. Finished values with an
 * anchor are remembered and copied wherever an alias names them. Depth and the number of aliased
 * values are limited, and errors are thrown with the file and line.
 */
#include "base/json.h"
#include "base/numbers.h"

#include <fmt/core.h>
#include <libfyaml.h>

namespace base {
namespace {

/// Aliases of aliases multiply, so a few lines could otherwise fill the memory.
constexpr size_t MaxValuesFromAliases = 200'000;
constexpr std::string_view MergeKey = "<<";

// The view borrows the token's memory, so text that is needed after the next event must be copied
// first. A missing token gives an empty view.
std::string_view TextOf(fy_token* token)
{
    size_t size = 0;
    const char* text = token ? fy_token_get_text(token, &size) : nullptr;
    return text ? std::string_view(text, size) : std::string_view();
}

// Integers are tried before doubles, so 12 stays an integer and 1.5 becomes a double. A whole
// number beyond 64 bits, such as 9223372036854775808, fails the first attempt and becomes a double
// as well. Other spellings, like True, remain text.
Json PlainScalar(std::string_view text)
{
    if (text.empty() || text == "~" || text == "null")
        return {};
    if (text == "true" || text == "false")
        return text == "true";
    if (const auto integer = ParseInt64(text))
        return *integer;
    if (const auto number = ParseDouble(text))
        return *number;
    return text;
}

// Errors are collected so that `FailWithParserError` can put the parser's message into the
// exception.
fy_diag* CreateSilentDiagnostics()
{
    fy_diag_cfg config{};
    fy_diag_cfg_default(&config);
    config.level = FYET_ERROR;
    fy_diag* diagnostics = fy_diag_create(&config);
    fy_diag_set_collect_errors(diagnostics, true);
    return diagnostics;
}

}  // namespace

/// Builds a `Json` from the YAML parser's events, which unlike its own tree lets us bound the depth.
class YamlReader {
public:
    // The text is copied into the reader, but the file name is only viewed and must outlive it.
    YamlReader(std::string_view text, std::string_view file)
        : _text(text)
        , _file(file)
    {
        const fy_parse_cfg config{nullptr, FYPCF_QUIET, nullptr, _diagnostics.get()};
        _parser.reset(fy_parser_create(&config));
        if (!_parser || fy_parser_set_string(_parser.get(), _text.data(), _text.size()) != 0)
            Fail("the YAML parser cannot start");
    }

    // The event is freed in the body because that needs the parser, which is destroyed with the
    // members afterwards.
    ~YamlReader() { ReleaseEvent(); }
    YamlReader(const YamlReader&) = delete;
    YamlReader& operator=(const YamlReader&) = delete;

    Json ReadDocument()
    {
        // The first event opens the stream. The second opens a document, or ends the stream when
        // the file holds no value, which gives null.
        Next();
        if (Next() == FYET_STREAM_END)
            return Placed({});
        Next();
        Json root = ReadValue(0);
        // Steps from the end of the root value to the end of the document; a further document
        // would then show up instead of the end of the stream.
        Next();
        if (Next() != FYET_STREAM_END)
            Fail("a file may hold only one document");
        return root;
    }

private:
    // Frees the previous event before fetching the next, which ends the life of views into it. The
    // parser counts lines from 0, the messages from 1.
    fy_event_type Next()
    {
        ReleaseEvent();
        _event = fy_parser_parse(_parser.get());
        if (!_event)
            FailWithParserError();
        if (const fy_mark* mark = fy_event_start_mark(_event))
            _line = mark->line + 1;
        return _event->type;
    }

    void ReleaseEvent()
    {
        if (_event)
            fy_parser_event_free(_parser.get(), std::exchange(_event, nullptr));
    }

    Json ReadValue(int depth)
    {
        CheckDepth(depth);
        // Copied because reading the content moves on to other events.
        const std::string anchor(Anchor());
        Json value = ReadContent(depth);
        // Stored once the content is complete, so a value cannot contain itself: in `&a [*a]` the
        // alias finds no anchor yet and fails.
        if (!anchor.empty())
            _anchors.Set(anchor, value);
        return value;
    }

    std::string_view Anchor() const
    {
        switch (_event->type) {
        case FYET_SCALAR:
            return TextOf(_event->scalar.anchor);
        case FYET_SEQUENCE_START:
            return TextOf(_event->sequence_start.anchor);
        case FYET_MAPPING_START:
            return TextOf(_event->mapping_start.anchor);
        default:
            return {};
        }
    }

    Json ReadContent(int depth)
    {
        switch (_event->type) {
        case FYET_SCALAR:
            return ReadScalar();
        case FYET_SEQUENCE_START:
            return ReadSequence(depth);
        case FYET_MAPPING_START:
            return ReadMapping(depth);
        case FYET_ALIAS:
            return ReadAlias(depth);
        default:
            Fail("expected a value");
        }
    }

    Json ReadScalar() const
    {
        fy_token* token = _event->scalar.value;
        const std::string_view text = TextOf(token);
        // Quoted and block scalars are always text, so "12" in quotes does not become a number.
        Json value = !token || fy_token_scalar_style(token) == FYSS_PLAIN ? PlainScalar(text) : Json(text);
        // Keeps the spelling that the conversion loses: 1.10 is the number 1.1, but its text is
        // still 1.10.
        if (value.IsNumber() || value.IsBool())
            value._text = text;
        return Placed(std::move(value));
    }

    Json ReadSequence(int depth)
    {
        // Placed before the items are read, while `_line` still belongs to the start of the
        // sequence.
        Json array = Placed(Json::Array());
        while (Next() != FYET_SEQUENCE_END)
            array.Add(ReadValue(depth + 1));
        return array;
    }

    Json ReadMapping(int depth)
    {
        Json object = Placed(Json::Object());
        while (Next() != FYET_MAPPING_END) {
            if (_event->type != FYET_SCALAR)
                Fail("a key must be a text");
            const std::string key(TextOf(_event->scalar.value));
            if (object.Has(key))
                Fail(fmt::format("\"{}\" appears twice", key));
            // A block starts on the line after its key, but the key is what a reader looks for.
            const int keyLine = _line;
            Next();
            object.Set(key, ReadValue(depth + 1))._line = keyLine;
        }
        // Merging waits until the mapping is complete, so its own members win wherever the merge
        // key stands.
        if (object.Has(MergeKey))
            Merge(object);
        return object;
    }

    /// `<<: *other` gives a mapping those members of another that it does not have itself.
    static void Merge(Json& object)
    {
        // A copy, because the next step removes the original from the object.
        const Json other = object[MergeKey];
        if (!other.IsObject())
            other.Fail("only a mapping can be merged");
        object.EditMembers().Remove(MergeKey);
        // `TryAdd` leaves existing members alone: merging {a: 1, b: 2} into {b: 3} gives a = 1 and
        // b = 3.
        for (const auto& [key, value] : other.Members())
            object.EditMembers().TryAdd(key, value);
    }

    Json ReadAlias(int depth)
    {
        const std::string_view name = TextOf(_event->alias.anchor);
        const Json* value = _anchors.Find(name);
        if (!value)
            Fail(fmt::format("there is no anchor \"{}\"", name));
        // Counted before the copy is made. The copy is not placed anew, so the values inside keep
        // the lines on which they were written.
        CountAliased(*value, depth);
        return *value;
    }

    // Counts the value and everything below it, so an alias to a list of three numbers adds 4. The
    // total runs over the whole document. Depth continues from where the alias stands, since a
    // shallow value can still end up too deep there.
    void CountAliased(const Json& value, int depth)
    {
        CheckDepth(depth);
        if (++_aliasedValues > MaxValuesFromAliases)
            Fail("aliases expand to too many values");
        for (const Json& item : value._items)
            CountAliased(item, depth + 1);
        if (!value.IsObject())
            return;
        for (const auto& [key, member] : value.Members())
            CountAliased(member, depth + 1);
    }

    void CheckDepth(int depth) const
    {
        // The root has depth 0, so `MaxJsonDepth` levels are allowed.
        if (depth >= MaxJsonDepth)
            Fail("values are nested too deeply");
    }

    Json Placed(Json value) const
    {
        value.SetPlace(_file, _line);
        return value;
    }

    [[noreturn]] void FailWithParserError() const
    {
        // A null position asks for the first collected error, which has its own line and column.
        void* position = nullptr;
        if (const fy_diag_error* error = fy_diag_errors_iterate(_diagnostics.get(), &position))
            throw JsonError(fmt::format("{}:{}:{}: {}", _file, error->line, error->column, error->msg));
        Fail("malformed YAML");
    }

    [[noreturn]] void Fail(std::string_view message) const
    {
        throw JsonError(fmt::format("{}:{}: {}", _file, _line, message));
    }

    std::string _text;
    std::string_view _file;
    // Declared before the parser, which uses it, and therefore destroyed after it.
    std::unique_ptr<fy_diag, decltype(&fy_diag_destroy)> _diagnostics{CreateSilentDiagnostics(), fy_diag_destroy};
    std::unique_ptr<fy_parser, decltype(&fy_parser_destroy)> _parser{nullptr, fy_parser_destroy};
    fy_event* _event = nullptr;
    int _line = 1;
    Json::MemberMap _anchors;
    size_t _aliasedValues = 0;
};

Json Json::ParseYaml(std::string_view text, std::string_view file)
{
    return YamlReader(text, file).ReadDocument();
}

}  // namespace base
