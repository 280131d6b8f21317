// Built in place of jni/ where there is no JNI.

#include "host/java/Jvm.h"

namespace game {

std::unique_ptr<JavaSide> StartJvm(const std::filesystem::path& /*classPath*/) {
    throw JavaError("This build has no Java support");
}

} // namespace game
