/*
 * Finds components and delivers messages for objects and components alike. The typed searches of
 * the header arrive here as a `ComponentQuery`, whose `Run` walks the chosen scope and hands each
 * match to a callback that decides whether to go on. An entity's searches, messages and additions
 * pass through `LiveObject`, which throws once the entity has lost its scene object.
 */
#include "engine/scene/entity.h"

#include "base/error.h"
#include "base/type.h"
#include "engine/scene/component.h"
#include "engine/scene/guarded.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

int lastInstanceId = 0;

/// Each of these stops, and returns true, as soon as `found` returns true.
template<class Found>
bool SearchObject(const ComponentQuery& query, const SceneObject& object, Found& found)
{
    for (const Ptr<Component>& component : object.ComponentList()) {
        if (query.Matches(component.Get()) && found(component.Get()))
            return true;
    }
    return false;
}

template<class Found>
bool SearchDown(const ComponentQuery& query, const SceneObject& object, Found& found)
{
    if (SearchObject(query, object, found))
        return true;
    for (const Ptr<SceneObject>& child : object.ChildList()) {
        // An inactive child hides its whole subtree from an `ActiveOnly` search, so an active
        // grandchild below it is missed too.
        if ((query.Depth == IncludeInactive || child->IsActiveSelf()) && SearchDown(query, *child, found))
            return true;
    }
    return false;
}

}  // namespace

template<class Found>
void ComponentQuery::Run(Found found) const
{
    switch (Where) {
    case Scope::Self:
        SearchObject(*this, *Start, found);
        return;
    case Scope::Children:
        SearchDown(*this, *Start, found);
        return;
    case Scope::Parents:
        // The search sits in the loop's condition: a callback that returns true ends the climb
        // before the parent is read.
        for (const SceneObject* object = Start; object && !SearchObject(*this, *object, found);)
            object = object->_parent;
        return;
    case Scope::Scenes:
        // `FindComponent` passes no `Start`, so each live holder takes its place as a root.
        for (const SceneObject* holder : Scene::LiveHolders()) {
            if (SearchDown(*this, *holder, found))
                return;
        }
        return;
    }
}

base::Object* ComponentQuery::FindFirst() const
{
    base::Object* first = nullptr;
    Run([&](base::Object* component) {
        first = component;
        return true;
    });
    return first;
}

std::vector<base::Object*> ComponentQuery::FindAll() const
{
    std::vector<base::Object*> all;
    Run([&](base::Object* component) {
        all.push_back(component);
        return false;
    });
    return all;
}

Entity::Entity()
    : _instanceId(++lastInstanceId)
{
}

Ref<SceneObject> Entity::Object() const
{
    return _sceneObject;
}

void Entity::AddComponent(const Ptr<Component>& component)
{
    LiveObject().Attach(component);
}

bool Entity::SendMessage(std::string_view name, const base::Value& argument)
{
    if (!LiveObject().IsActiveInHierarchy())
        return false;

    bool received = false;
    // A handler may add or destroy components, so the loop walks a copy of the list. One that an
    // earlier handler destroyed fails the `IsAlive` test and is passed over.
    for (const Ptr<Component>& component : List<Ptr<Component>>(LiveObject().ComponentList())) {
        const base::TypeInfo* type = component->IsAlive() ? component->FindType() : nullptr;
        if (const base::MethodInfo* method = type ? type->FindMethod(name) : nullptr) {
            // Set before the call, so a handler that throws still counts as having received the
            // message.
            received = true;
            Guarded(name, component.Get(), [&] { method->Call(*component, argument); });
        }
    }
    return received;
}

SceneObject& Entity::LiveObject() const
{
    if (!_sceneObject)
        throw base::Error("Used a destroyed object or component");
    return *_sceneObject;
}

}  // namespace engine
