/*
 * Applies one change or search to a whole subtree, leaning on SceneObject::ForEach with
 * Search::All so that inactive branches are included.
 */
#include "engine/scene/Hierarchy.h"

namespace engine {

void SetLayerRecursive(SceneObject& root, Layer layer) {
    root.ForEach([layer](SceneObject& object) { object.SetLayer(layer); }, Search::All);
}

void SetLayerAndTagRecursive(SceneObject& root, Layer layer, const std::string& tag) {
    SetLayerRecursive(root, layer);
    root.ForEach([&tag](SceneObject& object) { object.SetTag(tag); }, Search::All);
}

void DestroyChildren(SceneObject& parent) {
    std::ranges::for_each(parent.Children(), &SceneObject::Destroy);
}

std::vector<SceneObject*> FindChildrenWithTag(const SceneObject& parent, std::string_view tag,
                                              bool recursive) {
    std::vector<SceneObject*> matches;
    for (SceneObject* child : parent.Children()) {
        if (child->Tag() == tag) {
            matches.push_back(child);
        }
        if (recursive) {
            // The child went in just before, so parents precede their matches: with A holding B,
            // and C beside A, all tagged, the result is A, B, C.
            std::ranges::copy(FindChildrenWithTag(*child, tag, true), std::back_inserter(matches));
        }
    }
    return matches;
}

} // namespace engine
