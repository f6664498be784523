#pragma once
// The process's Java VM through the invocation interface, and the calling
// thread's environment in it. Nothing here links a VM: a phone host hands its
// VM over when it loads the library (JNI_OnLoad), and a desktop run loads one
// only when it starts it.
#include <jni.h>

#include <string>
#include <vector>

namespace eng::jni {

// The VM the host loaded the library into; kept for the life of the process.
void keepJavaVm(JavaVM* vm);

// The VM a Java host loaded the library into (JNI_OnLoad), else null.
JavaVM* hostJavaVm();

// The VM kept from the host, else one already running in this process (a
// test made it), else null.
JavaVM* runningJavaVm();

// Starts the process's VM with these options ("-Djava.class.path=dir").
// A process can start one VM only. Null after one log line when it cannot start.
JavaVM* startJavaVm(const std::vector<std::string>& options);

// The calling thread's environment. A thread the VM does not know yet is
// attached as a daemon, so it never holds up the VM's shutdown; it stays
// attached until it ends. Null after one log line when attaching fails.
JNIEnv* threadEnv(JavaVM* vm);

}  // namespace eng::jni
