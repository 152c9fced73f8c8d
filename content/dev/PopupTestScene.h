#pragma once
// A developer scene that opens a sample dialog of the popup kit over a stand-in garden, through
// the real popup stack and sound player (start it with --scene PopupTest). The window test and the
// popup tests use it.

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

inline constexpr const char* kPopupTestScene = "PopupTest";
inline constexpr const char* kSamplePopupPath = "Popups/SamplePopup";

// The sample dialog: title, close button, icon, text, an amount, a video and a primary button.
void BuildSamplePopup(engine::GameObject& root);
// Sky, hills and a row of leaves standing in for the board behind a dialog.
void BuildGardenBackdrop(engine::GameObject& canvas);
// The whole scene: canvas with backdrop, popup owner, sound player, the template, and the dialog
// opened when the scene starts.
void BuildPopupTestScene(engine::World& world);

}  // namespace content
