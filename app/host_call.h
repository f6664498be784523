#pragma once
// Generic calls of the Java host's static methods, one function per signature.
// Each takes the class path ("com/brontel/AppHandler") and the method name,
// then the arguments in the order of its signature. When the host has no such
// method the call writes one log line naming the method and gives the neutral
// result (false, 0 or an empty string).
#include <string>

void call_java(const std::string& classPath, const std::string& method);              // ()V
bool call_java_return_bool(const std::string& classPath, const std::string& method);  // ()Z
int call_java_return_int(const std::string& classPath, const std::string& method);    // ()I
std::string call_java_return_str(const std::string& classPath, const std::string& method);

void call_java_param_int(const std::string& classPath, const std::string& method, int value);
void call_java_param_str(const std::string& classPath, const std::string& method,
                         const std::string& text);
void call_java_param_int_str(const std::string& classPath, const std::string& method, int value,
                             const std::string& text);
void call_java_param_str_str(const std::string& classPath, const std::string& method,
                             const std::string& text1, const std::string& text2);
void call_java_param_str_str_str(const std::string& classPath, const std::string& method,
                                 const std::string& text1, const std::string& text2,
                                 const std::string& text3);
void call_java_param_str_str_int(const std::string& classPath, const std::string& method,
                                 const std::string& text1, const std::string& text2, int value);
void call_java_param_str_str_str_int(const std::string& classPath, const std::string& method,
                                     const std::string& text1, const std::string& text2,
                                     const std::string& text3, int value);
void call_java_param_str_str_str_int_int(const std::string& classPath, const std::string& method,
                                         const std::string& text1, const std::string& text2,
                                         const std::string& text3, int value1, int value2);
void call_java_param_str_str_str_int_int(const std::string& classPath, const std::string& method,
                                         const std::string& text1, const std::string& text2,
                                         const std::string& text3, int value1, int value2,
                                         int value3);

std::string call_java_param_int_return_str(const std::string& classPath, const std::string& method,
                                           int value);
std::string call_java_param_str_return_str(const std::string& classPath, const std::string& method,
                                           const std::string& text);
