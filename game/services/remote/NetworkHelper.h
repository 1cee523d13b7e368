#pragma once

#include "engine/content/Node.h"
#include "engine/platform/Http.h"
#include "engine/scene/Sequence.h"

#include <optional>

/// GETs for sequences to wait on. Each writes its answer into a local of the waiting sequence; stopping that sequence
/// gives the request up. An empty address fails at once.
namespace brumvex::NetworkHelper {

Sequence GetStringAsync(std::string url, HttpResponse& answer, float timeout);
/// With the time-out for documents.
Sequence GetStringAsync(std::string url, HttpResponse& answer);
/// `object` stays null unless a JSON object arrives.
Sequence GetJSONAsync(std::string url, Node& object);

/// A JSON number, boolean or numeric text as a whole number; an `Error` for anything else.
int ToInt(const Node& value);

} // namespace brumvex::NetworkHelper
