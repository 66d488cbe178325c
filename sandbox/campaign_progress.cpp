/*
 * Keeps the player's chapter records in step with the "campaign" table. A node is open when it has
 * an entry in its chapter's "nodes", and its "value" holds the stars. SetStars derives the
 * chapter's completion members from these entries, and Stars reads them back from there. Every
 * change of results ends in OpenEarnedNodes, which adds the nodes whose prerequisite is now met.
 */
#include "sandbox/campaign_progress.h"

#include "sandbox/json_tools.h"
#include "sandbox/refusal.h"

#include <algorithm>

namespace sandbox {
namespace {

const Refusal Locked("ID_ERROR_NODE_LOCKED", Status::Forbidden);

Json* FindChapter(Json& chapters, int number, int difficulty)
{
    for (Json& chapter : chapters.EditItems()) {
        if (chapter["chapter"] == number && chapter["difficulty"] == difficulty)
            return &chapter;
    }
    return nullptr;
}

// Table rows say "diff" where requests and chapter records say "difficulty". A `place` may
// therefore be either of the latter two, and SetStars passes a chapter record to RowsOf.
bool LiesIn(const Json& row, const Json& place)
{
    return row["chapter"] == place["chapter"].AsInt() && row["diff"] == place["difficulty"].AsInt();
}

Json NewChapter(const Json& row)
{
    return Json::Object({{"chapter", row["chapter"]}, {"difficulty", row["diff"]}, {"completed", 0},
        {"completed_node_ids", Json::Array()}, {"completed_node_map", Json::Object()}});
}

Json NewNode(const Json& row, const GameData& data)
{
    return Json::Object({{"node", row["node_id"]}, {"value", 0}, {"expires_at", 0}, {"p_count", 0}, {"paid", false},
        {"played", false}, {"price", data.Constant("campaign_drop_price").IntOr(0)}});
}

}  // namespace

CampaignProgress::CampaignProgress(Call& call)
    : _chapters(call.Me().Campaigns())
    , _data(call.Data())
{
    OpenEarnedNodes();
}

const Json& CampaignProgress::Row(const Json& place) const
{
    for (const Json* row : RowsOf(place)) {
        if ((*row)["node_id"] == place["node"].AsInt())
            return *row;
    }
    throw Refusal("ID_ERROR_REFUSED", Status::NotFound);
}

// Const, yet it gives write access: the chapters are held by reference and belong to the player.
Json& CampaignProgress::Node(const Json& row) const
{
    Json* chapter = ChapterOf(row);
    Json* node = chapter ? FindBy(chapter->Edit("nodes"), "node", row["node_id"]) : nullptr;
    Require(node, Locked);
    return *node;
}

Json* CampaignProgress::Chapter(const Json& place) const
{
    return FindChapter(_chapters, place["chapter"].AsInt(), place["difficulty"].AsInt());
}

int CampaignProgress::Stars(const Json& row) const
{
    const Json* chapter = ChapterOf(row);
    return chapter ? (*chapter)["completed_node_map"][row["node_id"].AsText()].IntOr(0) : 0;
}

void CampaignProgress::Complete(const Json& row, int stars)
{
    // A replay with 1 star after one with 3 leaves 3.
    SetStars(row, std::max(stars, Stars(row)));
    OpenEarnedNodes();
}

void CampaignProgress::ReturnToCheckpoint(const Json& place)
{
    Require(Chapter(place), Locked);
    auto rows = RowsOf(place);
    // Goes back from the chapter's last row to the nearest completed node with a non-empty "br_g".
    // With nodes 1 to 5, a completed checkpoint at 2 and results up to 4, it clears 4 and 3 and
    // stops at 2. Without a checkpoint it clears the whole chapter.
    while (!rows.empty() && !(Stars(*rows.back()) > 0 && (*rows.back())["br_g"].Size() > 0)) {
        // Nodes without stars are skipped because they may be locked, and SetStars refuses those.
        if (Stars(*rows.back()) > 0)
            SetStars(*rows.back(), 0);
        rows.pop_back();
    }
    // Removes the entries themselves, so that a node that is opened again starts with fresh
    // counters and a fresh price. In the example 3, 4 and 5 go, and 3 comes back if 2 is its
    // prerequisite.
    std::erase_if(Chapter(place)->Edit("nodes").EditItems(), [](const Json& node) { return node["value"] == 0; });
    OpenEarnedNodes();
}

void CampaignProgress::ForgetEventChapters()
{
    std::erase_if(
        _chapters.EditItems(), [](const Json& chapter) { return chapter["chapter"].AsInt() >= FirstEventChapter; });
    OpenEarnedNodes();
}

Json* CampaignProgress::ChapterOf(const Json& row) const
{
    return FindChapter(_chapters, row["chapter"].AsInt(), row["diff"].AsInt());
}

std::vector<const Json*> CampaignProgress::RowsOf(const Json& chapter) const
{
    std::vector<const Json*> rows;
    for (const Json& row : _data.Rows("campaign")) {
        if (LiesIn(row, chapter))
            rows.push_back(&row);
    }
    return rows;
}

bool CampaignProgress::IsEarned(const Json& row) const
{
    const int chapter = row["chapter"].AsInt();
    // Without the constant the chapter is compared with itself, so there is no limit. With a limit
    // of 5, chapter 6 stays closed, while event chapters are exempt.
    if (chapter < FirstEventChapter && chapter > _data.Constant("max_chapters_available").IntOr(chapter))
        return false;
    const Json& before = _data.Row("campaign", row["prereq"]);
    // A row whose prerequisite is not in the table is open from the start.
    return before.IsNull() || Stars(before) > 0;
}

void CampaignProgress::OpenEarnedNodes()
{
    // One pass is enough, since a new node has no stars and so cannot earn another. Entries that
    // exist are left as they are.
    for (const Json& row : _data.Rows("campaign")) {
        if (!IsEarned(row))
            continue;
        Json* chapter = ChapterOf(row);
        Json& nodes = (chapter ? *chapter : _chapters.Add(NewChapter(row))).Edit("nodes");
        // The client merges nodes by position, so a new one always goes last.
        if (!FindBy(nodes, "node", row["node_id"]))
            nodes.Add(NewNode(row, _data));
    }
}

void CampaignProgress::SetStars(const Json& row, int stars)
{
    Node(row).Set("value", stars);

    Json& chapter = *ChapterOf(row);
    // Built anew from all nodes, so that a result which was taken back disappears as well.
    Json ids = Json::Array();
    Json starsById = Json::Object();
    for (const Json& node : chapter["nodes"].Items()) {
        if (node["value"].AsInt() > 0) {
            ids.Add(node["node"]);
            starsById.Set(node["node"].AsText(), node["value"]);
        }
    }
    // A fraction of all the chapter's rows in the table, not of its open nodes: 3 completed out of
    // 12 give 0.25.
    chapter.Set("completed", static_cast<float>(ids.Size()) / static_cast<float>(RowsOf(chapter).size()));
    chapter.Set("completed_node_ids", std::move(ids));
    chapter.Set("completed_node_map", std::move(starsById));
}

}  // namespace sandbox
