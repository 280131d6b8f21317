/*
 * Manages a frame of local references, turns pending Java exceptions into JavaError, and copies
 * text and maps across. Scopes nest, so an inner one must end before the outer one, and objects
 * made in it are gone afterwards.
 */
#include "host/java/jni/JniScope.h"

namespace game {

namespace {

constexpr jint LOCAL_REFERENCES = 64;
// Text crosses as bytes: JNI's own string calls use a variant of UTF-8 that garbles emoji.
constexpr const char* CHARSET = "UTF-8";

} // namespace

JniScope::JniScope(JNIEnv& env) : _env(env) {
    if (_env.PushLocalFrame(LOCAL_REFERENCES) != JNI_OK) {
        _env.ExceptionClear();
        throw JavaError("The Java virtual machine is out of memory");
    }
}

JniScope::~JniScope() {
    // The null means that no reference is carried over into the outer frame.
    _env.PopLocalFrame(nullptr);
}

void JniScope::ThrowPending() {
    if (!_env.ExceptionCheck()) {
        return;
    }
    const jthrowable exception = _env.ExceptionOccurred();
    // Must come before toString, because ordinary JNI calls are not allowed while an exception is
    // pending. Should toString itself throw, Invoke comes back here with the new exception.
    _env.ExceptionClear();
    throw JavaError(ToText(Invoke(exception, "toString", "()Ljava/lang/String;")));
}

jobject JniScope::ToJava(std::string_view text) {
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = Checked(_env.NewByteArray(size));
    _env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    return Construct("java/lang/String", "([BLjava/lang/String;)V", bytes, _env.NewStringUTF(CHARSET));
}

jobject JniScope::ToJava(const JavaMap& map) {
    const jobject result = Construct("java/util/HashMap", "()V");
    for (const auto& [key, value] : map) {
        // Each entry has a frame of its own, so a large map does not pile up references. `result`
        // belongs to the outer frame and outlives them.
        JniScope entry(_env);
        entry.Invoke(result, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;",
                     entry.ToJava(key), entry.ToJava(value));
    }
    return result;
}

std::string JniScope::ToText(jobject string) {
    if (!string) {
        return {};
    }
    const auto bytes = static_cast<jbyteArray>(
        Invoke(string, "getBytes", "(Ljava/lang/String;)[B", _env.NewStringUTF(CHARSET)));
    const jsize size = _env.GetArrayLength(bytes);
    std::string text(size, '\0');
    _env.GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(text.data()));
    return text;
}

} // namespace game
