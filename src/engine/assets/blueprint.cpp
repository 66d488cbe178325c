/*
 * Finds and rearranges objects in a tree where each parent owns its children and each child points
 * back to its parent. Paths are resolved step by step, each step searching all levels below the
 * last match.
 */
#include "engine/assets/blueprint.h"

#include "base/text.h"

namespace engine {
namespace {

bool Matches(std::string_view name, std::string_view pattern)
{
    if (!pattern.ends_with('*'))
        return base::EqualsIgnoreCase(name, pattern);
    pattern.remove_suffix(1);
    return base::EqualsIgnoreCase(name.substr(0, pattern.size()), pattern);
}

List<Blueprint*> NearestFirst(const Blueprint& top, std::string_view pattern)
{
    List<Blueprint*> found;
    std::vector<const Blueprint*> queue{&top};
    // Breadth first, which gives the nearest first. An index is used because `push_back` may move
    // the queue's storage.
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->Children) {
            queue.push_back(child.get());
            if (Matches(child->Name, pattern))
                found.Add(child.get());
        }
    }
    return found;
}

auto PositionOf(const Blueprint& child)
{
    return std::ranges::find(child.Parent->Children, &child, &std::unique_ptr<Blueprint>::get);
}

}  // namespace

List<Blueprint*> Blueprint::FindBelow(std::string_view path, std::string_view file) const
{
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    List<Blueprint*> found = NearestFirst(*this, step);
    // False sorts before true, so objects that `file` names come to the front. A pattern with '*'
    // keeps the plain nearest-first order.
    if (!step.ends_with('*'))
        found.SortBy([&](const Blueprint* object) { return !object->NamedIn.Contains(file); });
    if (slash == path.npos)
        return found;

    List<Blueprint*> below;
    for (const Blueprint* object : found)
        below.AddRange(object->FindBelow(path.substr(slash + 1), file));
    return below;
}

Blueprint* Blueprint::FindChild(std::string_view name) const
{
    const auto found = std::ranges::find(Children, name, &Blueprint::Name);
    return found == Children.end() ? nullptr : found->get();
}

Blueprint& Blueprint::AddChild(std::string name)
{
    Blueprint& child = *Children.emplace_back(std::make_unique<Blueprint>());
    child.Name = std::move(name);
    child.Parent = this;
    return child;
}

void Blueprint::RemoveChild(const Blueprint& child)
{
    // Destroys the child with its whole subtree.
    Children.erase(PositionOf(child));
}

void Blueprint::MoveBefore(const Blueprint& sibling)
{
    // Both must have the same parent. In A B C D, moving A before D gives B C A D, and moving D
    // before B gives A D B C.
    const auto from = PositionOf(*this);
    const auto to = PositionOf(sibling);
    from < to ? std::rotate(from, from + 1, to) : std::rotate(to, from, from + 1);
}

}  // namespace engine
