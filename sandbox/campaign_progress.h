#pragma once

#include "sandbox/call.h"

namespace sandbox {

/// The caller's chapters and the nodes that are open in them. A `row` is one of the "campaign" table, and a `place`
/// is a request's {chapter, difficulty, node}.
class CampaignProgress {
public:
    /// Chapters from this one on are the waves of Zudazov Ariv.
    static constexpr int FirstEventChapter = 1000;
    static constexpr int MostStars = 3;

    /// Opens whatever the player has earned, so that an old account follows a table that has grown.
    explicit CampaignProgress(Call& call);

    /// These refuse the request when there is no such node, or when it is still locked.
    const Json& Row(const Json& place) const;
    Json& Node(const Json& row) const;
    /// Null while it is locked.
    Json* Chapter(const Json& place) const;

    int Stars(const Json& row) const;
    /// Keeps the better of the node's results, and opens what follows it. It gives no reward.
    void Complete(const Json& row, int stars);
    /// Takes back the results that follow the chapter's last checkpoint, which is a node with one-time drops.
    void ReturnToCheckpoint(const Json& place);
    /// Takes back all of Zudazov Ariv, so that its one-time drops can be earned again.
    void ForgetEventChapters();

private:
    Json* ChapterOf(const Json& row) const;
    std::vector<const Json*> RowsOf(const Json& chapter) const;
    bool IsEarned(const Json& row) const;
    void OpenEarnedNodes();
    void SetStars(const Json& row, int stars);

    Json& _chapters;
    const GameData& _data;
};

}  // namespace sandbox
