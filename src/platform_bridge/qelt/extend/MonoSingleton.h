#pragma once

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/scene/World.h"
#include "platform_bridge/qelt/ServiceBase.h"

namespace game::Qelt::Extend {

/// Base of a service's manager: a persistent component that is made on first use and owns the service's
/// platform implementation. The Java side addresses it by its object's name, TBase::TAG + "Manager".
template <class TManager, class TBase>
class MonoSingleton : public engine::Component {
public:
    /// Everything that the Java side sends to this manager: the message's name and its text.
    engine::Signal<const std::string&, const std::string&> MessageReceived;

    /// None once the manager has been destroyed, which happens as the application quits.
    static TManager* Instance() {
        if (!_instance && !_applicationIsQuitting) {
            _instance = FindOrCreate();
        }
        return _applicationIsQuitting ? nullptr : _instance.Get();
    }

    /// Runs any operation of the service's table by name. Throws JavaError.
    template <class Result = void, class... Args>
    Result Call(std::string_view operation, const Args&... args) {
        [[maybe_unused]] const JavaValue result = Implementation().Call(operation, {ToJavaValue(args)...});
        if constexpr (!std::is_void_v<Result>) {
            return std::get<Result>(result);
        }
    }

protected:
    TBase& Implementation() {
        if (!_interface) {
            AssemblyCreate();
        }
        return *_interface;
    }

private:
    static TManager* FindOrCreate() {
        if (const auto found = engine::World::FindAll<TManager>(); !found.empty()) {
            if (found.size() > 1) {
                engine::Log::Error("More than 1!");
            }
            return found.front();
        }
        const std::string name = fmt::format("{}Manager", TBase::TAG);
        engine::Log::Info("Instance Name: {}", name);
        engine::SceneObject* object = engine::World::FindByName(name);
        TManager& manager =
            (object ? *object : engine::World::PersistentScene().Create(name)).Add<TManager>();
        manager.AssemblyCreate();
        manager.Object().KeepAcrossScenes();
        return &manager;
    }

    void AssemblyCreate() {
        engine::Log::Info("AssemblyCreate {}", TBase::TAG);
        engine::Log::Info("AssemblyCreate platform=ANDROID");
        _interface = std::make_unique<Android<TBase>>();
        if (JavaSide::Exists()) {
            JavaSide::Get().MessageArrived.Connect(this, &MonoSingleton::Receive);
        }
    }

    void Receive(const JavaMessage& message) {
        if (message.object == Object().Name()) {
            MessageReceived.Fire(message.method, message.text);
        }
    }

    void OnDestroy() final {
        engine::Log::Info("OnDestroy~~~~~~~");
        _applicationIsQuitting = true;
    }

    static inline engine::Ref<TManager> _instance;
    static inline engine::Static<bool> _applicationIsQuitting;

    std::unique_ptr<TBase> _interface;
};

} // namespace game::Qelt::Extend
