#pragma once

#include <string>

// Reports the start and the end of a chapter as "level_track". `adsCount` is AdsWatched() at that moment.
namespace mm::GamePlayTracker {

// The full-screen and rewarded ads that this player has ever seen.
int AdsWatched();
// The index that the last start was given.
int CurrentChapter();

void _StartGame(int chapter, int currentWave, int adsCount);
void _WinGame(int currentWave, int adsCount);
void _LoseGame(int currentWave, std::string loseReason, int adsCount);
void _SurrenderGame(int currentWave, int adsCount);

}  // namespace mm::GamePlayTracker
