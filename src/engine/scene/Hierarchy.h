#pragma once

#include "engine/scene/SceneObject.h"

/// Chores on whole subtrees. They all reach objects that are switched off, too.
namespace engine {

void SetLayerRecursive(SceneObject& root, Layer layer);
void SetLayerAndTagRecursive(SceneObject& root, Layer layer, const std::string& tag);
void DestroyChildren(SceneObject& parent);

/// Destroys the object of every component in the list, and empties it.
template <class T>
void ClearAndDestroy(std::vector<Ref<T>>& components) {
    for (const Ref<T>& component : std::exchange(components, {})) {
        if (component) {
            component->Object().Destroy();
        }
    }
}

/// The direct children with that tag, each followed by the matches below it when `recursive`.
std::vector<SceneObject*> FindChildrenWithTag(const SceneObject& parent, std::string_view tag,
                                              bool recursive);

/// An entry is empty where a tagged child has no T.
template <class T>
std::vector<T*> FindComponentsInChildrenWithTag(const SceneObject& parent, std::string_view tag,
                                                bool recursive) {
    std::vector<T*> components;
    for (const SceneObject* child : FindChildrenWithTag(parent, tag, recursive)) {
        components.push_back(child->Get<T>());
    }
    return components;
}

/// The T of the first direct child with that tag, if it has one.
template <class T>
T* FindComponentInChildWithTag(const SceneObject& parent, std::string_view tag) {
    const std::vector<T*> components = FindComponentsInChildrenWithTag<T>(parent, tag, false);
    return components.empty() ? nullptr : components.front();
}

} // namespace engine
