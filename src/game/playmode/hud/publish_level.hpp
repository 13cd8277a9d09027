#pragma once
// The result screens' publish button. A level of the player's own that the shared world does not
// list yet can be published from its result, by the same upload as the editor's. A level already
// listed under the player's name offers no button here: uploading it again would start its scores
// afresh, which only the editor's publish does, on purpose.
namespace game {

/// The level held for play is the player's own (neither online, training nor story) and the
/// catalogue, once read, does not list it under the online id the player's display name gives it.
bool OwnUnpublishedLevel(bool online);

}  // namespace game
