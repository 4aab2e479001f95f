// Story levels as text: one level per file, turned into the map record the game loads.
//
//   name d0/c0_01                     level name (the asset is Maps/<name>.bytes)
//   title Level/d0/c0_01.title        record title (a term; default Level/<name>.title), desc likewise (.info)
//   env Normal|Sand|Snow
//   field 3                           blocks of every cell within 3 rings of (0,0)
//   block 5,0  / hide 1,1 / water 2,2 / height 3,0 2
//   loop 0,0 E E NE ...               closed line of pieces: start cell, then one step per piece
//   line 0,0 W: E E NE ... :E         open line; the ends point at the given directions
//   piece 6,0 NE SW                   one piece between two directions (a turn block's)
//   solution 2,0 3,0                  pieces on these cells are the player's to lay
//   station 2,0 ProduceA [para N] [dir D] [open] [*]   a building on a piece; * = the player's to build
//   train 1,0 E 2 [*]                 head on 1,0 leaving through E, 2 cabins behind it on the line
//   trigger 4,0 group 1 step 2 [back] [*]
//   turn 5,0 group 1 [*]              a turn block
//   goal 2 prism+cut pyramid          a toy to make twice, bottom block first
//   usable Track Cut / limit Track 3  the player's tools beyond those the solution needs
//   village 3,3 village2 0 / creature 4,4 creature_human1 2    decoration
//
// Directions: NE E SE SW W NW. Every kind the solution uses becomes usable with a limit of the count the
// solution needs, unless a limit line says otherwise. Errors name the line: "line 7: ...".
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "levels/save/GameSaveData.h"

namespace TamselPuzzle::StoryTool {

class LevelTextError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct StoryLevel {
    std::string name;
    GameSaveData record;
};

// Throws LevelTextError on any line it cannot build.
StoryLevel ParseLevelText(std::string_view text);

}  // namespace TamselPuzzle::StoryTool
