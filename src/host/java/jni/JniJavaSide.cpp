/*
 * Carries calls from C++ into Java and messages from Java back. Perform finds a method by a
 * signature derived from the call, marshals the arguments into JNI values, and Dispatch picks the
 * JNI function that fits the result. Classes come from a class loader built over the given class
 * path, which the object holds as a global reference. Messages enter through ReceiveMessage on
 * whatever thread Java uses, and reach the current side through `receiver`, which is guarded by a
 * lock.
 */
#include "host/java/Jvm.h"
#include "host/java/jni/JniScope.h"
#include "host/java/jni/VirtualMachine.h"

#include <array>

namespace game {

namespace {

/// In the order of JavaValue's alternatives, and of JavaResult's members.
constexpr std::array ARGUMENT_SIGNATURES{"Ljava/util/HashMap;", "Z", "I", "J", "Ljava/lang/String;",
                                         "Ljava/util/HashMap;"};
constexpr std::array RESULT_SIGNATURES{"V", "Z", "I", "Ljava/lang/String;"};

// A string and an int argument with a bool result give "(Ljava/lang/String;I)Z". An empty value is
// typed as a HashMap, so it only matches a parameter of that type.
std::string Signature(const JavaCall& call) {
    std::string signature = "(";
    for (const JavaValue& argument : call.arguments) {
        signature += ARGUMENT_SIGNATURES.at(argument.index());
    }
    return signature + ")" + RESULT_SIGNATURES.at(static_cast<std::size_t>(call.result));
}

// Fills the jvalue member that matches the argument's signature. Strings and maps become local
// references of `jni`, so the values must be used before that scope ends.
struct Marshaller {
    JniScope& jni;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(std::int32_t value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(const std::string& value) const { return {.l = jni.ToJava(value)}; }
    jvalue operator()(const JavaMap& value) const { return {.l = jni.ToJava(value)}; }
};

/// A static method when `type` is set, else a method of `object`.
struct Callee {
    jclass type = nullptr;
    jobject object = nullptr;
    jmethodID method = nullptr;
};

// The functions ending in A take their arguments as an array, which suits a count known only at
// run time. Each result passes through Checked first, because it means nothing while a Java
// exception is pending.
JavaValue Dispatch(JniScope& jni, const Callee& callee, const jvalue* arguments, JavaResult result) {
    const auto [type, object, method] = callee;
    switch (result) {
    case JavaResult::Bool:
        // The comparison turns JNI's byte-sized boolean into a real bool, so that JavaValue holds
        // its bool alternative.
        return jni.Checked(type ? jni->CallStaticBooleanMethodA(type, method, arguments)
                                : jni->CallBooleanMethodA(object, method, arguments)) != JNI_FALSE;
    case JavaResult::Int:
        return jni.Checked(type ? jni->CallStaticIntMethodA(type, method, arguments)
                                : jni->CallIntMethodA(object, method, arguments));
    case JavaResult::String:
        return jni.ToText(jni.Checked(type ? jni->CallStaticObjectMethodA(type, method, arguments)
                                           : jni->CallObjectMethodA(object, method, arguments)));
    case JavaResult::Void:
        break;
    }
    // There is no result to hand to Checked, so the empty value below goes through it only to
    // raise a pending exception.
    type ? jni->CallStaticVoidMethodA(type, method, arguments)
         : jni->CallVoidMethodA(object, method, arguments);
    return jni.Checked(JavaValue());
}

jobject CreateClassLoader(JniScope& jni, const std::filesystem::path& classPath) {
    // Going from File through URI to URL escapes characters such as spaces in the path.
    const jobject file =
        jni.Construct("java/io/File", "(Ljava/lang/String;)V", jni.ToJava(classPath.string()));
    const jobject url =
        jni.Invoke(jni.Invoke(file, "toURI", "()Ljava/net/URI;"), "toURL", "()Ljava/net/URL;");
    const jobjectArray urls = jni.Checked(jni->NewObjectArray(1, jni.FindClass("java/net/URL"), url));
    return jni.Construct("java/net/URLClassLoader", "([Ljava/net/URL;)V", urls);
}

/// Java threads may outlive the side that they answer to.
std::mutex receiverLock;
// Null while no side exists; messages that arrive then are dropped.
JavaSide* receiver = nullptr;

// ReceiveMessage holds the same lock while it posts, so clearing the receiver waits for a message
// that is under way. For the same reason Post must not destroy the side, or it would wait for
// itself.
void SetReceiver(JavaSide* side) {
    const std::scoped_lock lock(receiverLock);
    receiver = side;
}

void JNICALL ReceiveMessage(JNIEnv* env, jclass /*player*/, jstring object, jstring method, jstring text) {
    try {
        // Uses the environment that Java passes in, since a JNIEnv is valid only on its own thread
        // and this may not be the side's.
        JniScope jni(*env);
        const std::scoped_lock lock(receiverLock);
        if (receiver) {
            receiver->Post({jni.ToText(object), jni.ToText(method), jni.ToText(text)});
        }
    } catch (const JavaError& error) {
        // A C++ exception must not unwind through Java's frames.
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
    }
}

// Keeps the JNIEnv of the thread that constructs it, so its methods belong on that thread; only
// ReceiveMessage may run on others.
class JniJavaSide final : public JavaSide {
public:
    explicit JniJavaSide(const std::filesystem::path& classPath) {
        JniScope jni(_env);
        const jobject loader = CreateClassLoader(jni, classPath);
        // JNINativeMethod has fields of type char*, so the texts need writable storage that lasts
        // until the registration.
        std::string name = "sendMessage";
        std::string signature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
        const JNINativeMethod method{name.data(), signature.data(), reinterpret_cast<void*>(&ReceiveMessage)};
        jni.Checked(jni->RegisterNatives(LoadClass(jni, loader, JAVA_PLAYER_CLASS), &method, 1));
        // The local reference dies with `jni` at the end of the constructor; the global one keeps
        // the loader alive for later calls.
        _loader = jni->NewGlobalRef(loader);
        // Comes last, so that no message reaches a side whose setup could still fail.
        SetReceiver(this);
    }

    ~JniJavaSide() override {
        // Messages are cut off before anything else is torn down.
        SetReceiver(nullptr);
        _env.DeleteGlobalRef(_loader);
    }

    bool HasClass(std::string_view name) override {
        try {
            JniScope jni(_env);
            return LoadClass(jni, _loader, name) != nullptr;
        } catch (const JavaError&) {
            // A class that is not found arrives here as a JavaError. Other Java failures during
            // loading count as absence too.
            return false;
        }
    }

    bool HasActivity() override {
        JniScope jni(_env);
        return Activity(jni) != nullptr;
    }

private:
    // JNI's FindClass would not search this loader's class path when called from a native thread.
    // The loader is a parameter because the constructor needs this before `_loader` is set. Names
    // are written with dots here, not with slashes.
    static jclass LoadClass(JniScope& jni, jobject loader, std::string_view name) {
        return static_cast<jclass>(
            jni.Invoke(loader, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;", jni.ToJava(name)));
    }

    /// Read by reflection, which does not need to know the field's type.
    jobject Activity(JniScope& jni) const {
        const jobject field =
            jni.Invoke(LoadClass(jni, _loader, JAVA_PLAYER_CLASS), "getField",
                       "(Ljava/lang/String;)Ljava/lang/reflect/Field;", jni.ToJava("currentActivity"));
        // The null target is what reflection expects for a static field.
        return jni.Invoke(field, "get", "(Ljava/lang/Object;)Ljava/lang/Object;", jobject());
    }

    // A class name selects a static method of that class; without one, the method is looked up on
    // the current activity. A method whose name or signature does not match ends in a JavaError.
    Callee Find(JniScope& jni, const JavaCall& call) const {
        const std::string name(call.method);
        const std::string signature = Signature(call);
        if (!call.className.empty()) {
            const jclass type = LoadClass(jni, _loader, call.className);
            return {.type = type,
                    .method = jni.Checked(jni->GetStaticMethodID(type, name.c_str(), signature.c_str()))};
        }
        const jobject activity = Activity(jni);
        if (!activity) {
            throw JavaError("There is no activity to call " + name + " on");
        }
        return {.object = activity, .method = jni.Method(activity, name.c_str(), signature.c_str())};
    }

    // A single scope spans lookup, marshalling and call, so the references in `callee` and
    // `arguments` stay valid until Dispatch has copied the result out.
    JavaValue Perform(const JavaCall& call) override {
        JniScope jni(_env);
        const Callee callee = Find(jni, call);
        std::vector<jvalue> arguments;
        for (const JavaValue& argument : call.arguments) {
            arguments.push_back(std::visit(Marshaller{jni}, argument));
        }
        return Dispatch(jni, callee, arguments.data(), call.result);
    }

    // This initialiser starts the virtual machine if need be, before the constructor's body uses
    // it.
    JNIEnv& _env = AttachToVirtualMachine();
    jobject _loader = nullptr;
};

} // namespace

std::unique_ptr<JavaSide> StartJvm(const std::filesystem::path& classPath) {
    return std::make_unique<JniJavaSide>(classPath);
}

} // namespace game
