#pragma once

#include "base/cast.h"
#include "base/list.h"
#include "base/ref.h"
#include "base/value.h"

#include <string_view>

namespace engine {

class Component;
class SceneObject;

/// Whether a search goes into inactive children. The object that it starts from is always searched.
enum Search { ActiveOnly, IncludeInactive };

/// A search for components, with the wanted type erased so that call sites compile quickly.
struct ComponentQuery {
    enum class Scope { Self, Children, Parents, Scenes };

    template<class T>
    static ComponentQuery For(Scope scope, const SceneObject* start, Search search = ActiveOnly)
    {
        return {scope, start, search, [](base::Object* component) { return base::Cast<T>(component) != nullptr; }};
    }

    // The component is at hand, so the reference need not look for it behind an interface.
    template<class T>
    Ref<T> First() const
    {
        base::Object* component = FindFirst();
        return {base::Cast<T>(component), component};
    }

    template<class T>
    List<Ref<T>> All() const
    {
        List<Ref<T>> found;
        for (base::Object* component : FindAll())
            found.Add(Ref<T>(base::Cast<T>(component), component));
        return found;
    }

    base::Object* FindFirst() const;
    std::vector<base::Object*> FindAll() const;
    template<class Found>
    void Run(Found found) const;

    Scope Where;
    const SceneObject* Start;
    Search Depth;
    bool (*Matches)(base::Object*);
};

/// What scene objects and components have in common: the scene owns them, and others hold them by `Ref`.
/// In the searches T may be a component class or any interface that components implement.
class Entity : public base::Object {
    using Scope = ComponentQuery::Scope;

public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    /// The scene object: the one that carries this component, or this one itself. Empty once destroyed.
    Ref<SceneObject> Object() const;
    /// Unique among all objects and components of a run.
    int InstanceId() const { return _instanceId; }
    /// True from `Destroy` on, although the entity stays alive until the frame's end.
    bool IsDoomed() const { return _doomed; }

    template<class T>
    Ref<T> GetComponent() const
    {
        return Query<T>(Scope::Self).template First<T>();
    }

    template<class T>
    List<Ref<T>> GetComponents() const
    {
        return Query<T>(Scope::Self).template All<T>();
    }

    /// Searches this object, then its descendants depth first.
    template<class T>
    Ref<T> GetComponentInChildren(Search search = ActiveOnly) const
    {
        return Query<T>(Scope::Children, search).template First<T>();
    }

    template<class T>
    List<Ref<T>> GetComponentsInChildren(Search search = ActiveOnly) const
    {
        return Query<T>(Scope::Children, search).template All<T>();
    }

    /// Searches this object, then its ancestors, active or not.
    template<class T>
    Ref<T> GetComponentInParent() const
    {
        return Query<T>(Scope::Parents).template First<T>();
    }

    template<class T>
    List<Ref<T>> GetComponentsInParent() const
    {
        return Query<T>(Scope::Parents).template All<T>();
    }

    /// On an active object, `OnCreated` and `OnEnabled` run inside this call.
    template<class T>
    Ref<T> AddComponent()
    {
        const Ptr<T> component = New<T>();
        AddComponent(component);
        return component;
    }

    /// Takes a new component, which may have been set up first.
    void AddComponent(const Ptr<Component>& component);

    template<class T>
    Ref<T> GetOrAddComponent()
    {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    /// Calls the described method of that name on each of the object's components that has one, enabled or not,
    /// and says whether any had. An inactive object hears nothing.
    bool SendMessage(std::string_view name, const base::Value& argument = {});

protected:
    Entity();

private:
    friend class Component;
    friend class Destroyer;
    friend class SceneObject;

    /// Runs the last hooks and empties every reference.
    virtual void DestroyNow() = 0;
    /// Throws once destroyed.
    SceneObject& LiveObject() const;

    template<class T>
    ComponentQuery Query(Scope scope, Search search = ActiveOnly) const
    {
        return ComponentQuery::For<T>(scope, &LiveObject(), search);
    }

    SceneObject* _sceneObject = nullptr;
    int _instanceId;
    bool _doomed = false;
};

/// Destroys an object with all below it, or one component, at the end of this frame. An empty reference is ignored.
void Destroy(const Ref<Entity>& entity);
/// The same after so many scaled seconds.
void Destroy(const Ref<Entity>& entity, float delay);
/// Runs the last hooks inside this call. The memory lasts until the frame's end, so `this` stays safe to use.
void DestroyImmediate(const Ref<Entity>& entity);

/// The first T on any active object of any scene.
template<class T>
Ref<T> FindComponent(Search search = ActiveOnly)
{
    return ComponentQuery::For<T>(ComponentQuery::Scope::Scenes, nullptr, search).template First<T>();
}

template<class T>
List<Ref<T>> FindComponents(Search search = ActiveOnly)
{
    return ComponentQuery::For<T>(ComponentQuery::Scope::Scenes, nullptr, search).template All<T>();
}

}  // namespace engine

using engine::IncludeInactive;
