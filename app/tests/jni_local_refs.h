#pragma once
// Counts the JNI local references that code of this executable makes and
// deletes, by putting counting functions into the VM's JNI function table
// (the tool interface's sanctioned way). The count does not depend on what
// any VM prints about references: it holds on every JDK. References made by
// other libraries (the JDK's own natives, a loaded libstarhall.so) are not
// counted, nor are those freed by popping a frame made from here.
#include <jni.h>

namespace jni_refs {

// Once per process; false when the VM gives no tool interface.
bool install(JavaVM* vm);
// Local references made from this executable and not yet deleted.
long live();

}  // namespace jni_refs
