#pragma once

#include "tools/bake/geometry/Model.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace brumvex::bake {

/// What `make` turns `model` into, made only once for each step and model while the program runs, and, once a
/// folder is given, kept there for the runs after it: the levels share most of their props, and a change to one
/// prop leaves the others as they were. `make` must depend on nothing but the model and `step`, which names it
/// together with its numbers.
Model Remembered(std::string_view step, Model model, const std::function<void(Model&)>& make);

/// Where Remembered keeps what it makes, for good; `version` tells the builds of the program apart. Nothing is kept
/// unless it is called, and it must be called before anything is remembered.
void RememberIn(const std::filesystem::path& folder, std::string version);

} // namespace brumvex::bake
