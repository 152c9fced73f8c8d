#pragma once
// The SDL backends behind Renderer::CreateWindowed and Renderer::CreateOffscreen (see Renderer.h).

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace engine::detail {

std::unique_ptr<Renderer> MakeSdlWindowRenderer(const std::string& title, int width, int height);
std::unique_ptr<Renderer> MakeSdlOffscreenRenderer(int width, int height);

}  // namespace engine::detail
