#pragma once

#include "engine/render/Texture.h"

#include <string>
#include <vector>

namespace brumvex::bake {

/// Labelled pictures in a grid, for a person to judge them by.
class ContactSheet {
public:
    /// One cell, with its pictures side by side.
    void Add(std::string label, std::vector<Picture> pictures);

    /// Without a number of columns, it keeps about the shape of a screen.
    Picture Compose(int columns = 0) const;

private:
    struct Cell {
        std::string label;
        std::vector<Picture> pictures;
    };
    std::vector<Cell> _cells;
};

} // namespace brumvex::bake
