/*
 * Switches the overlay's messages, each change going through ShowOnly.
 */
#include "ads/LoadingVideo.h"

namespace BaseCorvane {

void LoadingVideo::ShowOnly(const engine::Ref<engine::GameObject>& message) {
    for (const engine::Ref<engine::GameObject>* each : {&messageLoadingVideo, &messageLoadingVideoFailed, &messageLCheckNetwork}) {
        // Compares addresses, so message must be one of this object's own fields; a copy would
        // turn all three off.
        if (engine::GameObject* object = each->Get()) object->SetActive(each == &message);
    }
}

void LoadingVideo::Init() { ShowOnly(messageLoadingVideo); }

void LoadingVideo::NotConnect() { ShowOnly(messageLCheckNetwork); }

void LoadingVideo::LoadVideoFailed() { ShowOnly(messageLoadingVideoFailed); }

}  // namespace BaseCorvane
