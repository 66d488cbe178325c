#pragma once

#include "engine/scene/component.h"

/// A place on a hand-drawn map, with the paths to its neighbours.
class MapNode : public Component {
public:
    enum class STATE { UNINITIALIZED, INITIALIZED };

    static void Describe(base::Type<MapNode>& type);

    MapNode() = default;
    MapNode(std::string name, Ref<MapNode> parent);

    /// Initialises every node that can be reached from here.
    void InitNode();

    std::string Name;
    std::string Type;
    List<Ref<MapNode>> connections;
    List<List<Vec3>> paths;  ///< The points that a tween to each neighbour passes.
    Ref<MapNode> parentNode;
    int connectionCount = 0;
    STATE currState = STATE::UNINITIALIZED;
};

/// The root of such a map.
class MapThis : public Component {
public:
    static void Describe(base::Type<MapThis>& type);

    std::string MapName;
    Ref<MapNode> StartNode;
    bool initialized = false;
    bool pathVisible = true;
};

/// A figure on such a map.
class MapCharacter : public Component {
public:
    Vec3 StartPosition() const { return _startPosition; }

protected:
    void OnStarted() override { _startPosition = Object()->Position(); }

private:
    Vec3 _startPosition{};
};
