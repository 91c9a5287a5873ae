// What the game adds to the player's rules (rules/player_rules.h) on the way: the creature's
// picture and its sounds. The solver's model runs the same rules with hooks that do nothing.
#pragma once

class MyApp;

struct PlayerHooks {
  MyApp& app;
  void Falls(int px, int py);  // a fall begins from (px, py)
  void Eats();
  void Spits();
  void Jumps();
  // The picture of the action under way, once an update (t: the action's counter).
  void Pose(int action, float t, bool holding, float step);
  void Climbs();  // a climb may make its sound
};
