/*
 * Keeps the tree of a scene's objects, in which parents own their children and objects cache what
 * they inherit. A change of the active switch is pushed down the subtree at once, and the
 * components then hear of it through Refresh. World poses are lazy instead: a change marks the
 * subtree stale, and the next read computes the pose, bringing the parents up to date first.
 * Destroy only marks the object and queues it with the World. Attach and Clone run inside an
 * Assembly, during which new components hold back their callbacks.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

/// Divides by a scale whose axes may be 0; those give `fallback`.
Vec3 Unscale(Vec3 value, Vec3 scale, Vec3 fallback) {
    // With a bool mask, mix picks one side per axis instead of blending, so the result of dividing
    // by 0 is dropped. Value (6, 4, 2) with scale (2, 0, 1) and fallback 0 gives (3, 0, 2).
    return glm::mix(value / scale, fallback, glm::equal(scale, Vec3(0)));
}

} // namespace

Assembly::Assembly() {
    ++World::Get()._assemblyDepth;
}

Assembly::~Assembly() {
    World::Get().FinishAssembly();
}

SceneObject::SceneObject(std::string name, Scene& scene, SceneObject* parent)
    : _name(std::move(name)), _scene(&scene), _parent(parent), _active(!parent || parent->_active) {}

SceneObject::~SceneObject() {
    Revoke();
    // One at a time and newest first, so that a destructor never meets a half-destroyed list.
    while (!_children.empty()) {
        const auto child = std::move(_children.back());
        _children.pop_back();
    }
    while (!_components.empty()) {
        const auto component = std::move(_components.back());
        _components.pop_back();
        component->Revoke();
    }
}

std::string SceneObject::Path() const {
    // Parent() is null right below the scene's root, so the root's name stays out: B in A gives
    // "A/B".
    return Parent() ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::SetLayer(Layer layer) {
    if (std::exchange(_layer, layer) != layer) {
        Notify(&Component::OnLayerChanged);
    }
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // The whole subtree is switched before anyone is told, so that callbacks see a settled hierarchy.
    std::vector<Component*> affected;
    PropagateActive(affected);
    for (Component* component : affected) {
        component->Refresh();
    }
}

void SceneObject::PropagateActive(std::vector<Component*>& affected) {
    const bool active = _activeSelf && (!_parent || _parent->_active);
    // Descendants depend on this object only through `_active`, so if that stays the same nothing
    // below can change and the walk ends here.
    if (std::exchange(_active, active) == active) {
        return;
    }
    for (const auto& component : _components) {
        if (!active) {
            // Routines stop during the walk, before any component in the subtree gets OnDisable.
            component->StopAllRoutines();
        }
        affected.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->PropagateActive(affected);
    }
}

void SceneObject::Destroy() {
    Check(_parent, "A scene's root goes only with its scene");
    if (!std::exchange(_doomed, true)) {
        World::Get()._doomedObjects.emplace_back(this);
    }
}

bool SceneObject::IsDoomed() const {
    return _doomed || (_parent && _parent->IsDoomed());
}

SceneObject* SceneObject::Parent() const {
    // Hides the scene's root: an object right below it reports no parent, although `_parent` is
    // set.
    return _parent && _parent->_parent ? _parent : nullptr;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    MoveBelow(parent ? *parent : _scene->Root(), keep);
}

void SceneObject::KeepAcrossScenes() {
    MoveBelow(World::PersistentScene().Root(), Keep::WorldPose);
}

void SceneObject::MoveBelow(SceneObject& parent, Keep keep) {
    // IsBelow counts an object as below itself, so this also refuses the object as its own parent.
    Check(_parent && !parent.IsBelow(*this), "An object cannot be moved below itself");
    if (&parent == _parent) {
        return;
    }
    if (keep == Keep::WorldPose) {
        // The world pose must be read while the old parent still applies. The local values are
        // then solved for the new one: world scale 6 under a parent of scale 2 becomes 3, and an
        // axis where the parent's scale is 0 keeps its old local scale.
        UpdatePose();
        _localPosition = parent.ToLocal(Position());
        _localRotation = glm::inverse(parent.Rotation()) * _worldRotation;
        _localScale = Unscale(_worldScale, parent.WorldScale(), _localScale);
    }
    // Detach looks for this object among the children of `_parent`, so it has to run before
    // `_parent` changes.
    parent._children.push_back(Detach());
    _parent = &parent;
    ForEach([&](SceneObject& object) { object._scene = parent._scene; }, Search::All);
    InvalidatePose();
    // The new parent may differ in being active. This comes after the scene and parent are set, so
    // callbacks find the object in its new place.
    RefreshActive();
    ForEach([](SceneObject& object) { object.Notify(&Component::OnParentChanged); }, Search::All);
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

SceneObject& SceneObject::CreateChild(std::string name) {
    return *_children.emplace_back(std::make_unique<SceneObject>(std::move(name), *_scene, this));
}

SceneObject& SceneObject::Clone(SceneObject& parent) const {
    const Assembly assembly;
    // The clone joins `parent` last, so that an object can be cloned into itself.
    auto clone = std::make_unique<SceneObject>(_name, *parent._scene, &parent);
    clone->_tag = _tag;
    clone->_layer = _layer;
    clone->_localPosition = _localPosition;
    clone->_localRotation = _localRotation;
    clone->_localScale = _localScale;
    // The clone has no components or children yet, so this sets its flags without calling anyone,
    // and what is added next starts from the right state.
    clone->SetActive(_activeSelf);
    for (const auto& component : _components) {
        component->CopyTo(*clone);
    }
    for (const auto& child : _children) {
        child->Clone(*clone);
    }
    return *parent._children.emplace_back(std::move(clone));
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.push_back(child.get());
    }
    return children;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto self = Detach();
    auto& siblings = _parent->_children;
    // The object is already out of the list, so the count is one lower: among three siblings,
    // index 9 is clamped to 2, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
    Notify(&Component::OnParentChanged);
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name == path.substr(0, slash)) {
            // "Arm/Hand" looks for Arm here and passes "Hand" on to it. Where siblings share a
            // name, only the first is followed.
            return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

SceneObject* SceneObject::FindFirst(const std::function<bool(SceneObject&)>& matches, Search search) {
    // The starting object is tested even if it is switched off; `search` filters only what lies
    // below. Parents come before their children.
    if (matches(*this)) {
        return this;
    }
    // By index, because `matches` may add children.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (search == Search::All || _children[i]->_activeSelf) {
            if (SceneObject* found = _children[i]->FindFirst(matches, search)) {
                return found;
            }
        }
    }
    return nullptr;
}

void SceneObject::ForEach(const std::function<void(SceneObject&)>& visit, Search search) {
    const auto visitAndGoOn = [&](SceneObject& object) {
        visit(object);
        // Never reports a match, so that FindFirst walks on to the end.
        return false;
    };
    FindFirst(visitAndGoOn, search);
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsBelow(ancestor));
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) {
        InvalidatePose();
    }
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) {
        InvalidatePose();
    }
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) {
        InvalidatePose();
    }
}

const Mat4& SceneObject::WorldMatrix() const {
    UpdatePose();
    return _worldMatrix;
}

Quat SceneObject::Rotation() const {
    UpdatePose();
    return _worldRotation;
}

Vec3 SceneObject::WorldScale() const {
    UpdatePose();
    return _worldScale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? _parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse. Normalizing keeps rounding errors from
    // building up in the stored rotation.
    SetLocalRotation(Parent() ? glm::normalize(glm::conjugate(_parent->Rotation()) * rotation) : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = Parent() ? _parent->ToLocal(worldPoint) : worldPoint;
    // Undoes position, rotation and scale in that order, after the parents have undone theirs.
    // With position 10, no rotation and scale 2, a point at 14 becomes 2. An axis of scale 0 gives
    // 0. It works from the local values, so no cached pose is refreshed.
    return Unscale(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale, Vec3(0));
}

void SceneObject::InvalidatePose() {
    // Reading a pose refreshes all above it, so below a stale object everything is stale already.
    if (std::exchange(_poseStale, true)) {
        return;
    }
    for (const auto& component : _components) {
        // The default OnPoseChanged clears this bit, so a component that doesn't override it is
        // called once at most.
        if (component->_wanted & Component::POSE_CHANGED) {
            component->OnPoseChanged();
        }
    }
    for (const auto& child : _children) {
        child->InvalidatePose();
    }
}

void SceneObject::UpdatePose() const {
    if (!std::exchange(_poseStale, false)) {
        return;
    }
    const glm::mat3 turn = glm::mat3_cast(_localRotation);
    _worldMatrix = Mat4(Vec4(turn[0] * _localScale.x, 0), Vec4(turn[1] * _localScale.y, 0),
                        Vec4(turn[2] * _localScale.z, 0), Vec4(_localPosition, 1));
    _worldRotation = _localRotation;
    _worldScale = _localScale;
    if (Parent()) {
        // WorldMatrix() brings the parent up to date, which is why the next two lines may read its
        // cached fields directly. It has to come first.
        _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
        _worldRotation = _parent->_worldRotation * _worldRotation;
        _worldScale *= _parent->_worldScale;
    }
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    const Assembly assembly;
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    // Makes Refresh return early, so that switching things on or off within Build raises no
    // callbacks yet. The World's list keeps track of the component meanwhile.
    added._assembling = true;
    World::Get()._assembling.emplace_back(added);
    added.Build();
    return added;
}

void SceneObject::Notify(void (Component::*callback)()) {
    // By index, because a callback may attach a component and so make the vector reallocate.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        (_components[i].get()->*callback)();
    }
}

} // namespace engine
