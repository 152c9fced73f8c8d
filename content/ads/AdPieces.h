#pragma once
// The pieces the desktop device's look is built from (see AdLook.h): each builds one part under a
// parent and fills in the view's handles to what changes while it shows.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::ads {

class AdStandInView;

// A rounded panel (the kit's pill sprite, tinted, nine-sliced).
engine::Image& MakeRounded(engine::GameObject& parent, std::string name, engine::Vector2 size, engine::Color color,
                           engine::Vector2 position = {});
// A rounded button with a bold white label.
engine::Button& MakePillButton(engine::GameObject& parent, std::string name, std::string label, engine::Vector2 size,
                               engine::Color color, engine::Vector2 position);
// A bold text that does not wrap.
engine::Text& MakeBold(engine::GameObject& parent, std::string name, std::string text, int fontSize,
                       engine::Vector2 size, engine::Color color, engine::Vector2 position);

void BuildAdCard(engine::GameObject& canvas, AdStandInView& view);
void BuildBanner(engine::GameObject& canvas, AdStandInView& view);
void BuildToast(engine::GameObject& canvas, AdStandInView& view);
void BuildExitDialog(engine::GameObject& canvas, AdStandInView& view);

}  // namespace content::ads
