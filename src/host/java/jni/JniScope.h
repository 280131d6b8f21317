#pragma once

#include "host/java/JavaSide.h"

#include <jni.h>

namespace game {

/// A stretch of JNI work on one thread. It frees the local references made meanwhile, and turns Java
/// exceptions into JavaError.
class JniScope {
public:
    explicit JniScope(JNIEnv& env);
    ~JniScope();
    JniScope(const JniScope&) = delete;
    JniScope& operator=(const JniScope&) = delete;

    JNIEnv* operator->() const { return &_env; }

    void ThrowPending();
    template <class T>
    T Checked(T result) {
        ThrowPending();
        return result;
    }

    jclass FindClass(const char* name) { return Checked(_env.FindClass(name)); }
    jmethodID Method(jobject target, const char* name, const char* signature) {
        return Checked(_env.GetMethodID(_env.GetObjectClass(target), name, signature));
    }
    template <class... Args>
    jobject Construct(const char* className, const char* signature, Args... args) {
        const jclass type = FindClass(className);
        return Checked(_env.NewObject(type, Checked(_env.GetMethodID(type, "<init>", signature)), args...));
    }
    /// For a method that returns an object.
    template <class... Args>
    jobject Invoke(jobject target, const char* name, const char* signature, Args... args) {
        return Checked(_env.CallObjectMethod(target, Method(target, name, signature), args...));
    }

    jobject ToJava(std::string_view text);
    jobject ToJava(const JavaMap& map);
    /// "" for null.
    std::string ToText(jobject string);

private:
    JNIEnv& _env;
};

} // namespace game
