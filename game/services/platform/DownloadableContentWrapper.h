#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Sequence.h"

#include <string>

/// Levels that are fetched on demand.
namespace brumvex::DownloadableContentWrapper {

void Init();
bool ThisLevelIsDownloadable(std::string_view sceneName);
/// Loads it as the only scene, then calls back.
Sequence LoadScene(std::string nextScene, Action onComplete);

} // namespace brumvex::DownloadableContentWrapper
