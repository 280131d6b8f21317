/*
 * Loads the Java library at run time, starts the virtual machine and attaches threads to it.
 * Because the entry point is looked up by name, a missing Java becomes a JavaError on first use
 * instead of a program that cannot launch.
 */
#include "host/java/jni/VirtualMachine.h"

#include "host/java/JavaSide.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <array>

namespace game {

namespace {

JavaVM* Start() {
    void* library = dlopen(GULPTOWN_JVM_LIBRARY, RTLD_NOW);
    void* entry = library ? dlsym(library, "JNI_CreateJavaVM") : nullptr;
    if (!entry) {
        throw JavaError(fmt::format("Java could not be loaded: {}", dlerror()));
    }
    // The bridge needs little; the interrupt and termination signals stay the game's own.
    std::array<std::string, 4> flags{"-Xrs", "-Xmx128m", "-XX:+UseSerialGC", "-XX:-UsePerfData"};
    std::vector<JavaVMOption> options;
    // Taken by reference, because each option points into its flag's text, which must last until
    // the machine is created.
    for (std::string& flag : flags) {
        options.push_back({.optionString = flag.data()});
    }
    // The final JNI_FALSE makes an unknown option fail the start instead of being skipped.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    if (reinterpret_cast<decltype(&JNI_CreateJavaVM)>(entry)(&machine, &env, &arguments) != JNI_OK) {
        throw JavaError("The Java virtual machine did not start");
    }
    return machine;
}

} // namespace

JNIEnv& AttachToVirtualMachine() {
    // Concurrent first callers wait for one Start. If it throws, the next call tries again.
    static JavaVM* const machine = Start();
    void* env = nullptr;
    // A thread that is attached already just gets its environment again.
    if (machine->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        throw JavaError("The Java virtual machine refused this thread");
    }
    return *static_cast<JNIEnv*>(env);
}

} // namespace game
