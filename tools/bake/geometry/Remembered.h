#pragma once

#include "tools/bake/geometry/Model.h"

#include <functional>
#include <string_view>

namespace brumvex::bake {

/// What `make` turns `model` into, made only once while the program runs for each step and model: the levels that
/// are baked side by side share most of their props. `make` must depend on nothing but the model and `step`, which
/// names it together with its numbers.
Model Remembered(std::string_view step, Model model, const std::function<void(Model&)>& make);

} // namespace brumvex::bake
