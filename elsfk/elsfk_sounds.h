#pragma once
// The falling-blocks game's sounds, by what they mark.
namespace elsfkSound {

inline constexpr const char* kBackground = "music/bj.mp3";
inline constexpr const char* kFail = "music/fail.mp3";
inline constexpr const char* kVictory = "music/victory.mp3";
inline constexpr const char* kMove = "music/move.mp3";
inline constexpr const char* kLand = "music/down.mp3";
inline constexpr const char* kClear = "music/clean.mp3";
inline constexpr const char* kSpeed = "music/speed.mp3";
inline constexpr const char* kBonusTime = "music/bonusTime.mp3";
inline constexpr const char* kAddNum = "music/addNum.mp3";
inline constexpr const char* kStar = "music/xingxing.mp3";
inline constexpr const char* kHeightBonus = "music/bonus_time.mp3";

// What the first hall of a run loads.
inline constexpr const char* kPreloaded[] = {kFail, kVictory, kMove, kLand, kClear, kSpeed, kBonusTime, kAddNum};

}  // namespace elsfkSound
