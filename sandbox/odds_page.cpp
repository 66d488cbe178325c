/*
 * Renders an HTML page of gacha odds in the language that the request path names. Serve cuts the
 * language out of the path and hands it to a Writer, which walks the product rows and adds a
 * section for those in the GACHA category: a heading, then a draw count and a table of chances for
 * each pool drawn from. Names are resolved from ids through the game data, and are escaped before
 * they enter the markup.
 */
#include "sandbox/odds_page.h"

#include "base/list.h"
#include "base/text.h"
#include "sandbox/drop_pools.h"

#include <fmt/format.h>

#include <optional>

namespace sandbox::OddsPage {
namespace {

constexpr std::string_view NameStart = "/probability_loc_";
constexpr std::string_view NameEnd = ".html";
constexpr std::string_view Style = "body{font:18px Georgia,serif;max-width:36em;margin:2em auto;padding:0 1em;"
                                   "background:#152e3b;color:#fdf1d3}h1,h2{color:#f5c451}"
                                   "table{width:100%;border-collapse:collapse}"
                                   "td{padding:.25em .5em;border-top:1px solid #2a4a59}td:last-child{text-align:right}";

/// Writes the page in one language.
class Writer {
public:
    Writer(const GameData& data, std::string_view language)
        : _data(data)
        , _language(language)
    {
    }

    std::string Page() const
    {
        std::string page = fmt::format(
            "<!DOCTYPE html>\n<meta charset=\"utf-8\"><title>{0}</title><style>{1}</style>\n<h1>{0}</h1><p>{2}</p>\n",
            Text("ID_ODDS_TITLE"), Style, Text("ID_ODDS_INTRO"));
        for (const Json& product : _data.Rows("products")) {
            if (product["category"] == "GACHA")
                page += Section(product);
        }
        return page;
    }

private:
    static std::string Escaped(std::string text)
    {
        // The ampersand must go first. Otherwise the one in a fresh "&lt;" would be escaped again,
        // and "<" would end up as "&amp;lt;".
        for (const auto& [raw, entity] : {std::pair{"&", "&amp;"}, {"<", "&lt;"}, {"\"", "&quot;"}})
            text = base::Replace(text, raw, entity);
        return text;
    }

    std::string Text(const std::string& id) const { return Escaped(_data.Text(_language, id)); }

    std::string Section(const Json& product) const
    {
        // A pool listed more than once gets one table with its count: draws of a, a, b give a 2
        // and b 1.
        OrderedMap<std::string, int> drawsByPool;
        for (const Json& pool : product["draws"].Items())
            ++drawsByPool[pool.AsString()];

        std::string section
            = fmt::format("<h2 id=\"{}\">{}</h2>\n", Escaped(product["id"].AsString()), NameOfProduct(product["id"]));
        for (const auto& [pool, draws] : drawsByPool)
            section += fmt::format("<p>{} {}</p>\n{}", Text("ID_GACHA_DRAWS"), draws, Table(pool));
        return section;
    }

    std::string Table(const std::string& pool) const
    {
        std::string table = "<table>\n";
        const Json outcomes = OutcomesOfPool(_data, pool);
        for (const Json& outcome : outcomes.Items()) {
            // The chance is a fraction of one, so 0.015 is shown as 1.50%. An outcome without a
            // chance shows 0.00%.
            table += fmt::format("<tr><td>x{} {}</td><td>{}</td><td>{:.2f}%</td></tr>\n", outcome["v"].AsInt(),
                NameOfReward(outcome["k"]), NameOfRarity(outcome["rarity"].IntOr(0)),
                outcome["chance"].DoubleOr(0) * 100);
        }
        return table + "</table>\n";
    }

    /// The name that the catalogue gives the product's box. The guide's first pull has no row there: it is drawn
    /// from the box that it is paid as, and so named.
    std::string NameOfProduct(const Json& id) const
    {
        if (const std::optional<std::string> name = NameInCatalog(id))
            return *name;
        const Json& paidAs = _data.Row("products", id)["paid_as"];
        const std::optional<std::string> box = paidAs.IsString() ? NameInCatalog(paidAs) : std::nullopt;
        // With neither a row of its own nor a box that it is paid as, the product is shown by its
        // bare id.
        if (!box)
            return Escaped(id.AsString());
        // Only the product that the constant names gets the special wording, with the box name in
        // place of {0}. Any other takes the box name as it is.
        return id == _data.Constant("fte_gacha_pack") ? base::Replace(Text("ID_ODDS_FIRST_WISH"), "{0}", *box) : *box;
    }

    std::optional<std::string> NameInCatalog(const Json& id) const
    {
        // The first matching row wins. A row without a box name still counts as found, so the
        // caller does not go on to "paid_as".
        for (const Json& entry : _data.Rows("catalog")) {
            if (entry["product_id"] == id)
                return Text(std::string(entry["box_name"].TextOr("")));
        }
        return std::nullopt;
    }

    std::string NameOfReward(const Json& key) const
    {
        // The tables are tried in this order, and the first row with a "fid" gives the name. A key
        // without one anywhere is shown itself.
        for (const char* table : {"characters", "abilities", "gems", "items"}) {
            if (const Json& row = _data.Row(table, key); row.Has("fid"))
                return Text(row["fid"].AsString());
        }
        return Escaped(key.AsString());
    }

    std::string NameOfRarity(int rarity) const
    {
        static const List<std::string> Names
            = {"ID_BUTTON_COMMON", "ID_BUTTON_UNCOMMON", "ID_BUTTON_RARE", "ID_BUTTON_EPIC", "ID_BUTTON_LEGENDARY"};
        // Rarities count from 1, so 1 picks the first name and 5 the last. Others, such as the 0
        // of an outcome without a rarity, leave the cell empty.
        return Names.HasIndex(rarity - 1) ? Text(Names[rarity - 1]) : "";
    }

    const GameData& _data;
    // Views the characters of the path given to Serve, so a Writer must not outlive that path.
    std::string_view _language;
};

}  // namespace

std::optional<platform::HttpResponse> Serve(const GameData& data, std::string_view path)
{
    // The last occurrence counts, so anything may come before it: "/x/probability_loc_en.html"
    // leaves "en". The two parts cannot overlap, since NameStart holds no dot, so both can be cut
    // off without running past the end.
    const size_t start = path.rfind(NameStart);
    if (start == std::string_view::npos || !path.ends_with(NameEnd))
        return std::nullopt;
    path.remove_prefix(start + NameStart.size());
    path.remove_suffix(NameEnd.size());
    return platform::HttpResponse{200, {{"Content-Type", "text/html; charset=utf-8"}}, Writer(data, path).Page()};
}

}  // namespace sandbox::OddsPage
