#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/World.h"

namespace engine {

struct SceneDefinition {
    std::string name;
    /// Makes the scene's objects. None of them is created or enabled before it returns.
    std::function<void(Scene&)> build;
    /// Optional slow work that touches no scene, such as reading files. A held load does it ahead of time.
    std::function<void()> prepare;
};

enum class LoadMode {
    /// Unloads every scene but the persistent one first.
    Single,
    Additive,
};

/// One load under way: prepared between two frames, then activated between the next two unless it is held.
class SceneLoad {
public:
    /// The progress at which a held load waits.
    static constexpr float READY = 0.9f;

    SceneLoad(std::string sceneName, LoadMode mode) : _sceneName(std::move(sceneName)), _mode(mode) {}

    /// Raised once the scene's components have been created; never for a discarded load.
    Signal<> Completed;

    const std::string& SceneName() const { return _sceneName; }
    LoadMode Mode() const { return _mode; }
    float Progress() const { return _done ? 1.0f : _prepared ? READY : 0.0f; }
    bool IsDone() const { return _done; }
    bool IsHeld() const { return _held; }
    bool IsDiscarded() const { return _discarded; }

    void Hold() { _held = true; }
    void Release() { _held = false; }
    void Discard() { _discarded = !_done; }

private:
    friend class SceneManager;

    std::string _sceneName;
    LoadMode _mode;
    bool _urgent = false;
    bool _held = false;
    bool _prepared = false;
    bool _done = false;
    bool _discarded = false;
};

/// Knows every scene by name and by index, and loads them between frames in the order asked for.
class SceneManager : public Service<SceneManager> {
public:
    /// Raised after a scene's components have been created and before they start.
    Signal<Scene&, LoadMode> SceneLoaded;

    /// Scenes are numbered from 0 in the order they are registered.
    static void Register(SceneDefinition definition);
    static bool Has(std::string_view name);
    /// Empty for an index that no scene has.
    static std::string NameAt(int index);
    /// -1 for a name that no scene has.
    static int IndexOf(std::string_view name);

    /// Loads before the next frame. An unknown scene is a logged error.
    static void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    static void Load(int index, LoadMode mode = LoadMode::Single) { Load(NameAt(index), mode); }
    /// An unknown scene is a logged error, and gives a load that is already discarded.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);

    /// For the application, between frames. A broken data file leaves here as an AssetError.
    void Advance();

private:
    const SceneDefinition* Find(std::string_view name) const;
    void Advance(SceneLoad& load);
    void Activate(SceneLoad& load, const SceneDefinition& definition);

    std::vector<SceneDefinition> _definitions;
    std::vector<std::shared_ptr<SceneLoad>> _loads;
};

} // namespace engine
