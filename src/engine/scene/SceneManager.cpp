/*
 * Registers scene definitions and carries queued loads through their stages. Load and LoadAsync
 * only add to `_loads`; the work happens in Advance, which prepares a load, activates it when
 * allowed and then drops finished and discarded ones.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"

namespace engine {

void SceneManager::Register(SceneDefinition definition) {
    Check(!Has(definition.name), "Two scenes have the same name");
    Get()._definitions.push_back(std::move(definition));
}

bool SceneManager::Has(std::string_view name) {
    return Get().Find(name) != nullptr;
}

std::string SceneManager::NameAt(int index) {
    const auto& definitions = Get()._definitions;
    return index >= 0 && index < std::ssize(definitions) ? definitions[index].name : "";
}

int SceneManager::IndexOf(std::string_view name) {
    const SceneDefinition* definition = Get().Find(name);
    // The entry's distance from the start of the vector is its index: the third scene registered
    // gives 2.
    return definition ? static_cast<int>(definition - Get()._definitions.data()) : -1;
}

const SceneDefinition* SceneManager::Find(std::string_view name) const {
    const auto found = std::ranges::find(_definitions, name, &SceneDefinition::name);
    return found == _definitions.end() ? nullptr : &*found;
}

void SceneManager::Load(std::string_view name, LoadMode mode) {
    LoadAsync(name, mode)->_urgent = true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string_view name, LoadMode mode) {
    auto load = std::make_shared<SceneLoad>(std::string(name), mode);
    if (Has(name)) {
        Get()._loads.push_back(load);
    } else {
        Log::Error("There is no scene named \"{}\"", name);
        load->Discard();
    }
    return load;
}

void SceneManager::Advance() {
    // A load that a new scene asks for waits until that scene has had a frame.
    for (const auto& load : std::vector(_loads)) {
        Advance(*load);
    }
    std::erase_if(_loads, [](const auto& load) { return load->_done || load->_discarded; });
}

void SceneManager::Advance(SceneLoad& load) {
    if (load._discarded) {
        return;
    }
    // A copy, because `prepare` or `build` may register another scene and so move the vector's
    // contents. The lookup succeeds because LoadAsync queues only known names and no definition is
    // ever removed.
    const SceneDefinition definition = *Find(load._sceneName);
    const bool wasPrepared = std::exchange(load._prepared, true);
    if (!wasPrepared && definition.prepare) {
        definition.prepare();
    }
    // An urgent load passes in the same call that prepared it. Any other needs a second call, and
    // a held one stays prepared until released.
    if (!load._held && (wasPrepared || load._urgent)) {
        Activate(load, definition);
    }
}

void SceneManager::Activate(SceneLoad& load, const SceneDefinition& definition) {
    World& world = World::Get();
    if (load._mode == LoadMode::Single) {
        // Works on a copied list from the back and stops at one entry, so the first scene stays.
        for (auto scenes = World::Scenes(); scenes.size() > 1; scenes.pop_back()) {
            world.RemoveScene(*scenes.back());
        }
    }
    Scene& scene = world.AddScene(definition.name);
    {
        // The inner block ends the assembly before SceneLoaded and Completed fire, so listeners
        // meet components that are already created.
        const Assembly assembly;
        definition.build(scene);
    }
    load._done = true;
    SceneLoaded.Fire(scene, load._mode);
    load.Completed.Fire();
}

} // namespace engine
