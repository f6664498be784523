/*
 * Wraps the JNI functions listed in install so that local references made and deleted by this
 * binary move one shared counter. Each wrapper calls the VM's own function through the saved
 * table, then checks whether its return address lies in the same loaded module as install. Frames
 * pushed from here save the count, and popping one restores it. install must succeed before live
 * gives a meaningful number.
 */
#include "app/tests/jni_local_refs.h"

#include <dlfcn.h>
#include <jvmti.h>

#include <atomic>
#include <cstdarg>
#include <vector>

namespace jni_refs {
namespace {

const JNINativeInterface_* original = nullptr;  // the VM's table, called through
JNINativeInterface_ counting;                   // the table the VM then uses
std::atomic<long> liveRefs{0};
// Used as a stack shared by all threads, so pushes and pops from this binary must nest and must
// not overlap between threads.
std::vector<long> frames;  // the count when each frame made from here was pushed

// The load address of the module that contains install, looked up once and then reused for each
// comparison.
const void* ownBase() {
  static const void* base = [] {
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&install), &info);
    return info.dli_fbase;
  }();
  return base;
}

// An address that dladdr cannot place in a module counts as foreign.
bool fromHere(const void* returnAddress) {
  Dl_info info{};
  return dladdr(returnAddress, &info) != 0 && info.dli_fbase == ownBase();
}

// A null reference, as from a failed call, is passed on uncounted.
template <class Ref>
Ref made(const void* from, Ref ref) {
  if (ref && fromHere(from)) ++liveRefs;
  return ref;
}

// A macro because it must expand inside the wrapper itself: in a helper function it would give an
// address in this binary, and every caller would seem to be from here.
#define FROM __builtin_return_address(0)

jclass JNICALL findClass(JNIEnv* env, const char* name) {
  return made(FROM, original->FindClass(env, name));
}
jclass JNICALL getObjectClass(JNIEnv* env, jobject obj) {
  return made(FROM, original->GetObjectClass(env, obj));
}
jclass JNICALL getSuperclass(JNIEnv* env, jclass cls) {
  return made(FROM, original->GetSuperclass(env, cls));
}
jobject JNICALL newLocalRef(JNIEnv* env, jobject ref) {
  return made(FROM, original->NewLocalRef(env, ref));
}
jthrowable JNICALL exceptionOccurred(JNIEnv* env) {
  return made(FROM, original->ExceptionOccurred(env));
}
jstring JNICALL newStringUTF(JNIEnv* env, const char* utf) {
  return made(FROM, original->NewStringUTF(env, utf));
}
jstring JNICALL newString(JNIEnv* env, const jchar* chars, jsize length) {
  return made(FROM, original->NewString(env, chars, length));
}
jobject JNICALL getObjectField(JNIEnv* env, jobject obj, jfieldID id) {
  return made(FROM, original->GetObjectField(env, obj, id));
}
jobject JNICALL getStaticObjectField(JNIEnv* env, jclass cls, jfieldID id) {
  return made(FROM, original->GetStaticObjectField(env, cls, id));
}
jobject JNICALL getObjectArrayElement(JNIEnv* env, jobjectArray array, jsize index) {
  return made(FROM, original->GetObjectArrayElement(env, array, index));
}
jobject JNICALL callObjectMethodA(JNIEnv* env, jobject obj, jmethodID id, const jvalue* args) {
  return made(FROM, original->CallObjectMethodA(env, obj, id, args));
}
jobject JNICALL callObjectMethodV(JNIEnv* env, jobject obj, jmethodID id, va_list args) {
  return made(FROM, original->CallObjectMethodV(env, obj, id, args));
}
// A variable argument list cannot be passed on as it stands, so it goes to the va_list form.
// Calling that through the saved table, not through env, keeps the reference from being counted
// twice.
jobject JNICALL callObjectMethod(JNIEnv* env, jobject obj, jmethodID id, ...) {
  const void* from = FROM;
  va_list args;
  va_start(args, id);
  jobject ref = original->CallObjectMethodV(env, obj, id, args);
  va_end(args);
  return made(from, ref);
}
jobject JNICALL callStaticObjectMethodA(JNIEnv* env, jclass cls, jmethodID id,
                                        const jvalue* args) {
  return made(FROM, original->CallStaticObjectMethodA(env, cls, id, args));
}
jobject JNICALL callStaticObjectMethodV(JNIEnv* env, jclass cls, jmethodID id, va_list args) {
  return made(FROM, original->CallStaticObjectMethodV(env, cls, id, args));
}
jobject JNICALL callStaticObjectMethod(JNIEnv* env, jclass cls, jmethodID id, ...) {
  const void* from = FROM;
  va_list args;
  va_start(args, id);
  jobject ref = original->CallStaticObjectMethodV(env, cls, id, args);
  va_end(args);
  return made(from, ref);
}
void JNICALL deleteLocalRef(JNIEnv* env, jobject ref) {
  // Deleting null is a permitted no-op in JNI, so it must not lower the count.
  if (ref && fromHere(FROM)) --liveRefs;
  original->DeleteLocalRef(env, ref);
}
jint JNICALL pushLocalFrame(JNIEnv* env, jint capacity) {
  const void* from = FROM;
  const jint rc = original->PushLocalFrame(env, capacity);
  // A failed push has no frame to pop, so saving a count for it would put later pops out of step.
  if (rc == JNI_OK && fromHere(from)) frames.push_back(liveRefs.load());
  return rc;
}
jobject JNICALL popLocalFrame(JNIEnv* env, jobject result) {
  const void* from = FROM;
  jobject kept = original->PopLocalFrame(env, result);
  if (fromHere(from) && !frames.empty()) {
    // Setting the old count, not subtracting, also covers references already deleted inside the
    // frame. With 3 live at the push, 5 made and 2 deleted, the count goes from 6 back to 3.
    liveRefs = frames.back();
    frames.pop_back();
    // A non-null result survives as a new local reference in the outer frame, so it adds one: 3
    // becomes 4.
    made(from, kept);
  }
  return kept;
}

#undef FROM

}  // namespace

bool install(JavaVM* vm) {
  // Installing twice would fetch the counting table as the original, and each wrapper would then
  // call itself without end.
  if (original) return true;
  jvmtiEnv* tools = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2) != JNI_OK || !tools) {
    return false;
  }
  jniNativeInterface* table = nullptr;
  if (tools->GetJNIFunctionTable(&table) != JVMTI_ERROR_NONE) return false;
  original = table;  // a copy the tool interface made for us; kept for good
  // Starting from a full copy leaves the entries not replaced below pointing at the VM's own
  // functions.
  counting = *table;
  counting.FindClass = findClass;
  counting.GetObjectClass = getObjectClass;
  counting.GetSuperclass = getSuperclass;
  counting.NewLocalRef = newLocalRef;
  counting.ExceptionOccurred = exceptionOccurred;
  counting.NewStringUTF = newStringUTF;
  counting.NewString = newString;
  counting.GetObjectField = getObjectField;
  counting.GetStaticObjectField = getStaticObjectField;
  counting.GetObjectArrayElement = getObjectArrayElement;
  counting.CallObjectMethod = callObjectMethod;
  counting.CallObjectMethodV = callObjectMethodV;
  counting.CallObjectMethodA = callObjectMethodA;
  counting.CallStaticObjectMethod = callStaticObjectMethod;
  counting.CallStaticObjectMethodV = callStaticObjectMethodV;
  counting.CallStaticObjectMethodA = callStaticObjectMethodA;
  counting.DeleteLocalRef = deleteLocalRef;
  counting.PushLocalFrame = pushLocalFrame;
  counting.PopLocalFrame = popLocalFrame;
  // The VM copies the table during this call, so all entries must be set before it.
  return tools->SetJNIFunctionTable(&counting) == JVMTI_ERROR_NONE;
}

// Compare two readings instead of expecting zero: a reference made before install and deleted
// after it lowers the count without having raised it.
long live() { return liveRefs.load(); }

}  // namespace jni_refs
