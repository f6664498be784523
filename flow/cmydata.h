#pragma once
// The line-connect level install the size screen runs every time it is built.
class CMydata {
 public:
  CMydata() {}
  ~CMydata() {}
  // Copies the shipped level strings into the settings store unless they are there.
  void isHaveSaveFile();
};
