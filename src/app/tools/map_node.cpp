/*
 * Registers the fields of the map types and spreads initialisation from one node through its
 * connections, using each node's state as the visited mark.
 */
#include "app/tools/map_node.h"

#include "base/type.h"

REGISTER_TYPE(MapCharacter);

void MapNode::Describe(base::Type<MapNode>& type)
{
    type.Base<Component>()
        .Field("Name", &MapNode::Name)
        .Field("Type", &MapNode::Type)
        .Field("connections", &MapNode::connections)
        .Field("paths", &MapNode::paths)
        .OptionalField("parentNode", &MapNode::parentNode)
        .Field("connectionCount", &MapNode::connectionCount);
}

MapNode::MapNode(std::string name, Ref<MapNode> parent)
    : Name(std::move(name))
    , parentNode(std::move(parent))
{
}

void MapNode::InitNode()
{
    // Marked first, since a path may lead back here.
    if (std::exchange(currState, STATE::INITIALIZED) == STATE::INITIALIZED)
        return;
    // Goes depth first by recursion, so the stack grows with the longest chain of unmarked nodes.
    // With A and B linked both ways, B's call back to A returns at once.
    for (const Ref<MapNode>& neighbor : connections)
        neighbor->InitNode();
}

void MapThis::Describe(base::Type<MapThis>& type)
{
    type.Base<Component>()
        .Field("MapName", &MapThis::MapName)
        .OptionalField("StartNode", &MapThis::StartNode)
        .Field("pathVisible", &MapThis::pathVisible);
}
