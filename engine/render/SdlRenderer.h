#pragma once
// The SDL window backend behind Renderer::CreateWindowed (see Renderer.h). With SDL's software
// renderer (no accelerated one), frames are drawn by SoftwareRenderer and shown as one texture.

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace engine::detail {

std::unique_ptr<Renderer> MakeSdlWindowRenderer(const std::string& title, int width, int height);

}  // namespace engine::detail
