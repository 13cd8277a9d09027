#pragma once
// The result screens' edit button: opens a copy of the played level in the editor. The kept level
// background goes, and the retries are reset without being reported.
namespace game {

void EditPlayedLevel();

}  // namespace game
