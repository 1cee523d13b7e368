#pragma once

#include <functional>

/// The platform's games service: signing in, achievements and leaderboards.
namespace brumvex::GameCenter {

/// Calls back with whether the player is signed in.
void Authenticate(std::function<void(bool)> onAnswer);
void Init();

// These add to achievements.
void OnCivilKilled(int count);
void OnEnemyKilled(int count);
void OnEnemyKilled_ByMegaBite(int count);
void OnEnemyKilled_ByBombs(int count);
void OnEnemyKilled_ByGuns(int count);
void OnDestruct(int count);
void OnSecretPlace_Open(int count);
void OnResourcesCollect(int count);
void OnCompleteWeeklyMission(int count);
void OnOpenGiftBox(int count);

// These unlock one.
void OnKillBoss_1();
void OnKillBoss_2();
void OnKillBoss_3();
void OnKillBoss_4();
void OnKillBoss_5();
void SpaceMan();

void SubmitScore_EnemiesKilled(int value);
void SubmitScore_CivilsKilled(int value);
void SubmitScore_ResourcesCollected(int value);
void SubmitScore_RubiesCollected(int value);

void ShowAchievements();
void ShowLeaderBoards();

} // namespace brumvex::GameCenter
