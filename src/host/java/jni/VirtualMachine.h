#pragma once

#include <jni.h>

namespace game {

/// The calling thread's way into the process's virtual machine. The first call loads and starts it, and it
/// then stays, because a process can start one only once. Throws JavaError.
JNIEnv& AttachToVirtualMachine();

} // namespace game
