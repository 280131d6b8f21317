/*
 * Owns the scenes and drives the callbacks of their components in phases. Components wait until
 * their assembly ends, then until the next RunStarts, and only a started one joins the lists for
 * the per-frame callbacks it wants. A pass over such a list runs pending starts first and prunes
 * the list last. Destruction is deferred: the doomed collect until DestroyDoomed disables them,
 * tells them and then frees them. The lists hold Refs, which read as null once their target is
 * gone.
 */
#include "engine/scene/World.h"

#include <exception>

namespace engine {

World::World() {
    AddScene("Persistent");
}

World::~World() = default;

// With only the persistent scene this gives index 0; with {Persistent, Level} it gives Level, at
// index 1.
Scene& World::MainScene() {
    const auto& scenes = Get()._scenes;
    return *scenes[scenes.size() > 1 ? 1 : 0];
}

std::vector<Scene*> World::Scenes() {
    std::vector<Scene*> scenes;
    for (const auto& scene : Get()._scenes) {
        scenes.push_back(scene.get());
    }
    return scenes;
}

SceneObject* World::FindFirst(const std::function<bool(SceneObject&)>& matches) {
    for (Scene* scene : Scenes()) {
        SceneObject& root = scene->Root();
        // The root carries the scene's own name, so without this exclusion a search by name could
        // return the hidden root.
        if (auto* found =
                root.FindFirst([&](SceneObject& object) { return &object != &root && matches(object); })) {
            return found;
        }
    }
    return nullptr;
}

SceneObject* World::FindByName(std::string_view name) {
    return FindFirst([name](SceneObject& object) { return object.Name() == name; });
}

SceneObject* World::FindByTag(std::string_view tag) {
    return FindFirst([tag](SceneObject& object) { return object.Tag() == tag; });
}

std::vector<SceneObject*> World::FindAllByTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    FindFirst([&](SceneObject& object) {
        if (object.Tag() == tag) {
            found.push_back(&object);
        }
        // Never accepting a match keeps the search walking through every scene.
        return false;
    });
    return found;
}

Scene& World::AddScene(std::string name) {
    return *_scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
}

void World::RemoveScene(Scene& scene) {
    Check(&scene != &PersistentScene(), "The persistent scene cannot be unloaded");
    // Emptied while still listed, so that the last callbacks run with the scene and its root
    // alive.
    Empty(scene);
    std::erase_if(_scenes, [&](const auto& loaded) { return loaded.get() == &scene; });
}

void World::Empty(Scene& scene) {
    // A dying component may leave new objects behind.
    while (scene.Root().ChildCount() > 0) {
        for (SceneObject* object : scene.Root().Children()) {
            object->Destroy();
        }
        DestroyDoomed();
    }
}

void World::FinishAssembly() {
    // Assemblies nest, so only the end of the outermost one, which takes the depth from 1 to 0,
    // releases the components.
    if (--_assemblyDepth > 0) {
        return;
    }
    const auto finished = std::exchange(_assembling, {});
    if (std::uncaught_exceptions() > 0) {
        return; // Half-built components never run.
    }
    // The whole batch stops counting as assembling before the first Refresh, so that a callback
    // set off there meets no member that is still held back.
    for (const auto& component : finished) {
        component->_assembling = false;
    }
    for (const auto& component : finished) {
        component->Refresh();
    }
}

void World::Enlist(Component& component) {
    if (!component._started) {
        _starting.emplace_back(component);
        return;
    }
    for (CallbackList* list : {&_physicsTicks, &_updates, &_lateUpdates}) {
        // True for a callback that is wanted but not listed yet: with 011 wanted and 001 listed,
        // only the list with flag 010 takes the component, so it is never listed twice.
        if (component._wanted & ~component._listed & list->flag) {
            component._listed |= list->flag;
            list->members.emplace_back(component);
        }
    }
}

void World::RunStarts() {
    // An OnStart may bring in further components; they form the next batch and start within the
    // same call.
    while (!_starting.empty()) {
        auto batch = std::exchange(_starting, {});
        // Nulls go before the sort, which dereferences each entry. Equal start orders keep the
        // order of enlisting.
        std::erase(batch, nullptr);
        std::ranges::stable_sort(batch, {}, [](const auto& component) { return component->StartOrder(); });
        for (const auto& component : batch) {
            // One that is not running is dropped with _started still false, so it can be enlisted
            // again later. The exchange lets a component that is in the batch twice start once.
            if (component->_running && !std::exchange(component->_started, true)) {
                Enlist(*component);
                component->OnStart();
            }
        }
    }
}

void World::Run(CallbackList& list) {
    RunStarts();
    // Whoever joins during the pass waits for the next.
    for (std::size_t i = 0, count = list.members.size(); i < count; ++i) {
        // Fetched by index each time, because a callback that enlists a component may make the
        // vector reallocate.
        Component* component = list.members[i].Get();
        if (component && component->_running) {
            (component->*list.callback)();
        }
    }
    // Pruning waits until the pass is over, so that no index shifts under it. Clearing the listed
    // bit lets Enlist add the component again when it next runs.
    std::erase_if(list.members, [&](const Ref<Component>& component) {
        if (component && !(component->_running && component->_wanted & list.flag)) {
            component->_listed &= ~list.flag;
            return true;
        }
        return !component;
    });
}

void World::RunPhysicsTick() {
    Run(_physicsTicks);
}

void World::RunUpdates() {
    Run(_updates);
}

void World::RunLateUpdates() {
    Run(_lateUpdates);
}

void World::Retire(Component& component) {
    // A component can be doomed itself and also sit below a doomed object; the flag makes sure
    // that it is told once.
    if (std::exchange(component._destroyed, true)) {
        return;
    }
    component.StopAllRoutines();
    component.Refresh();
    if (component._created) {
        component.OnDestroy();
    }
}

void World::Retire(SceneObject& object) {
    const auto retireComponents = [](SceneObject& member) {
        // The size is read anew each round, so a component added by an OnDestroy is retired too.
        for (std::size_t i = 0; i < member._components.size(); ++i) {
            Retire(*member._components[i]);
        }
    };
    object.ForEach(retireComponents, Search::All);
}

void World::DestroyDoomed() {
    // Last callbacks may doom more, which lands in the emptied lists and is handled by another
    // round.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        auto objects = std::exchange(_doomedObjects, {});
        auto components = std::exchange(_doomedComponents, {});
        std::erase(objects, nullptr);
        std::erase(components, nullptr);
        // Everyone is disabled, then told, before anything is freed: those that go together can still
        // reach each other in their last callbacks.
        WindDown(objects, components);
        Free(objects, components);
    }
}

void World::WindDown(const std::vector<Ref<SceneObject>>& objects,
                     const std::vector<Ref<Component>>& components) {
    for (const auto& object : objects) {
        object->SetActive(false);
    }
    for (const auto& component : components) {
        Retire(*component);
    }
    for (const auto& object : objects) {
        Retire(*object);
    }
}

void World::Free(const std::vector<Ref<SceneObject>>& objects,
                 const std::vector<Ref<Component>>& components) {
    for (const auto& component : components) {
        auto& siblings = component->_object->_components;
        const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
        // Taken out of its object's list first; it dies at the end of this iteration, after
        // Revoke.
        const auto removed = std::move(*place);
        siblings.erase(place);
        removed->Revoke();
    }
    for (const auto& object : objects) {
        // Null if it was below another doomed object and went with it. Dropping the pointer that
        // Detach returns frees the subtree.
        if (object) {
            object->Detach();
        }
    }
}

void World::NotifyFocus(bool focused) {
    for (Component* component : FindAll<Component>()) {
        if (component->_created) {
            component->OnFocusChanged(focused);
        }
    }
}

void World::Quit() {
    for (Component* component : FindAll<Component>()) {
        if (component->_created) {
            component->OnQuit();
        }
    }
    // The newest scene goes first. The persistent one is only emptied, since RemoveScene refuses
    // it.
    while (_scenes.size() > 1) {
        RemoveScene(*_scenes.back());
    }
    Empty(PersistentScene());
}

} // namespace engine
