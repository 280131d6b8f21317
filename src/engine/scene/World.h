#pragma once

#include "engine/core/Service.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A named set of objects that are loaded and unloaded together.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name) : _root(std::move(name), *this, nullptr) {}

    const std::string& Name() const { return _root.Name(); }
    /// A new top-level object.
    SceneObject& Create(std::string name) { return _root.CreateChild(std::move(name)); }
    /// The hidden parent of the top-level objects: for searches, and to hand to whatever asks for a parent.
    SceneObject& Root() { return _root; }

private:
    SceneObject _root;
};

/// The live scenes, and the one place that calls their components back. SceneManager decides what is loaded.
class World : public Service<World> {
public:
    World();
    ~World();

    /// The scene last loaded singly; before any is, the persistent one.
    static Scene& MainScene();
    /// Where objects live that survive scene loads.
    static Scene& PersistentScene() { return *Get()._scenes.front(); }
    /// The persistent scene first, then the others in the order they were loaded.
    static std::vector<Scene*> Scenes();

    /// A new top-level object of the main scene.
    static SceneObject& Create(std::string name) { return MainScene().Create(std::move(name)); }

    // These walk every active object: fine while setting up, too slow for every frame.
    static SceneObject* FindByName(std::string_view name);
    static SceneObject* FindByTag(std::string_view tag);
    static std::vector<SceneObject*> FindAllByTag(std::string_view tag);
    template <class T>
    static std::vector<T*> FindAll(Search search = Search::Active) {
        std::vector<T*> all;
        for (Scene* scene : Scenes()) {
            const std::vector<T*> found = scene->Root().GetAllInChildren<T>(search);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }
    template <class T>
    static T* Find(Search search = Search::Active) {
        for (Scene* scene : Scenes()) {
            if (T* found = scene->Root().GetInChildren<T>(search)) {
                return found;
            }
        }
        return nullptr;
    }

    // For the application and the scene manager, outside any component's callback.
    Scene& AddScene(std::string name);
    void RemoveScene(Scene& scene);
    void RunStarts();
    void RunPhysicsTick();
    void RunUpdates();
    void RunLateUpdates();
    void DestroyDoomed();
    void NotifyFocus(bool focused);
    /// Raises OnQuit, then tears every scene down, the persistent one last.
    void Quit();

private:
    friend class Assembly;
    friend class Component;
    friend class SceneObject;

    struct CallbackList {
        Component::Callback flag;
        void (Component::*callback)();
        std::vector<Ref<Component>> members;
    };

    static SceneObject* FindFirst(const std::function<bool(SceneObject&)>& matches);
    static void Retire(Component& component);
    static void Retire(SceneObject& object);
    /// Disables the doomed objects, then tells the doomed and everything below them that they go.
    static void WindDown(const std::vector<Ref<SceneObject>>& objects,
                         const std::vector<Ref<Component>>& components);
    static void Free(const std::vector<Ref<SceneObject>>& objects,
                     const std::vector<Ref<Component>>& components);

    void FinishAssembly();
    void Enlist(Component& component);
    void Run(CallbackList& list);
    void Empty(Scene& scene);

    std::vector<std::unique_ptr<Scene>> _scenes;
    int _assemblyDepth = 0;
    std::vector<Ref<Component>> _assembling;
    std::vector<Ref<Component>> _starting;
    CallbackList _physicsTicks{Component::PHYSICS_TICK, &Component::OnPhysicsTick};
    CallbackList _updates{Component::UPDATE, &Component::OnUpdate};
    CallbackList _lateUpdates{Component::LATE_UPDATE, &Component::OnLateUpdate};
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

} // namespace engine
