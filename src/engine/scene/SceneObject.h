#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

/// Whether a search also looks at objects that are switched off.
enum class Search { Active, All };
/// What stays the same when an object moves to another parent.
enum class Keep { WorldPose, LocalPose };

/// Makes a fresh object below `parent`: the way to describe something that is made many times.
using Template = std::function<SceneObject&(SceneObject& parent)>;

/// While one of these lives, new components wait to be created, so that an object can be put together
/// and configured before any of it runs. Scene builders and Component::Build already have one.
class Assembly {
public:
    Assembly();
    ~Assembly();
    Assembly(const Assembly&) = delete;
    Assembly& operator=(const Assembly&) = delete;
};

/// A node of a scene: a name, a pose, children and components. Its parent owns it.
class SceneObject final : public Tracked {
public:
    /// Use CreateChild, or Scene::Create for a top-level object.
    SceneObject(std::string name, Scene& scene, SceneObject* parent);
    ~SceneObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top-level object down to this one, joined by '/'.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);

    /// This object's own switch.
    bool IsActiveSelf() const { return _activeSelf; }
    /// Whether it and all its parents are switched on.
    bool IsActive() const { return _active; }
    void SetActive(bool active);
    /// Removes it, with everything below it, at the end of the frame.
    void Destroy();
    /// Whether it or one of its parents goes at the end of the frame.
    bool IsDoomed() const;

    // Hierarchy

    Scene& GetScene() const { return *_scene; }
    /// None for a top-level object.
    SceneObject* Parent() const;
    /// None makes it a top-level object of its scene. It becomes the last child.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    /// Makes it a top-level object that survives scene loads.
    void KeepAcrossScenes();
    SceneObject& CreateChild(std::string name);
    /// Copies this subtree below `parent`: names, poses, switches, and the components that have a CopyTo.
    SceneObject& Clone(SceneObject& parent) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    /// A copy of the list, safe to walk while the hierarchy changes.
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    /// Clamped, so that any large index means last.
    void SetSiblingIndex(int index);
    /// By a path of child names, "Models/Rim", active or not.
    SceneObject* FindChild(std::string_view path) const;
    /// The first object, depth first and starting with this one, that `matches`.
    SceneObject* FindFirst(const std::function<bool(SceneObject&)>& matches, Search search = Search::Active);
    /// Visits this object and those below it, depth first.
    void ForEach(const std::function<void(SceneObject&)>& visit, Search search = Search::Active);
    /// True for `ancestor` itself too.
    bool IsBelow(const SceneObject& ancestor) const;

    // Pose

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// The product of the scales from the top down; exact unless a stretched parent holds a turned child.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Components. The searches also take an interface for T.

    /// The arguments go to T's constructor. On an active object, T is created and enabled before this
    /// returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// Adds T to a new child of that name.
    template <class T, class... Args>
    T& AddChild(std::string name, Args&&... args) {
        return CreateChild(std::move(name)).Add<T>(std::forward<Args>(args)...);
    }
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }
    /// Starts with this object.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }
    /// Starts with this object, which is looked at even when it is switched off.
    template <class T>
    T* GetInChildren(Search search = Search::Active) {
        T* match = nullptr;
        FindFirst([&](SceneObject& object) { return (match = object.Get<T>()) != nullptr; }, search);
        return match;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active) {
        std::vector<T*> matches;
        ForEach([&](SceneObject& object) { object.Collect(matches); }, search);
        return matches;
    }

private:
    friend class Component;
    friend class World;

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                matches.push_back(match);
            }
        }
    }

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    void MoveBelow(SceneObject& parent, Keep keep);
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    void InvalidatePose();
    void UpdatePose() const;
    void Notify(void (Component::*callback)());

    std::string _name;
    std::string _tag;
    Scene* _scene;
    SceneObject* _parent;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition{0};
    Quat _localRotation = NO_ROTATION;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix{1};
    mutable Quat _worldRotation = NO_ROTATION;
    mutable Vec3 _worldScale{1};
    mutable bool _poseStale = true;

    Layer _layer;
    bool _activeSelf = true;
    bool _active;
    bool _doomed = false;
};

/// Switches it on or off if it is still there.
inline void SetActiveIfPresent(const Ref<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

} // namespace engine
