#pragma once

#include "tools/bake/geometry/Model.h"

#include <map>
#include <span>

namespace brumvex::bake {

/// How closely merged ground must keep its look.
struct FlatMergeBounds {
    Vec3 stepsPerUnit; ///< Corners within the same step and with the same bytes are one, as they will be once stored
    float colourError; ///< In steps of the screen's bytes, as scenery stores its colours
    float heightError;
    float squareSize; ///< Of the squares of the map that are merged at once, side by side, across and along
};

/// Merges the triangles of flat ground that faces up, wherever the colours and heights of the corners that go can be
/// interpolated within the bounds from those that stay. Only corners inside a piece of one colour go: those on a
/// colour's edge, a fold, a hole or the corner of another surface stay where they are, so that no crack opens. Joins
/// the surfaces of the same material and node in each square. The same model gives the same result.
void MergeFlatGround(Model& model, const FlatMergeBounds& bounds);

// The same in parts, for ground that was merged before and has changed in a few squares only.

/// The square that a triangle is merged in.
glm::ivec2 MergeSquareOf(const Triangle& triangle, const FlatMergeBounds& bounds);

/// The triangles of each square, with the surfaces that have any there in the model's order.
std::map<std::pair<int, int>, Model> MergeSquaresOf(Model model, const FlatMergeBounds& bounds);

/// The places of the corners of the triangles in one square, as merging tells them apart: sorted, once each.
std::vector<glm::ivec3> MergePlaces(const Model& square, const FlatMergeBounds& bounds);

/// Merges the triangles of each square, all of which lie in it, keeping the corners at `pinned`: those that are
/// shared with other squares, sorted by x, then y, then z, as MergePlaces gives them.
void MergeSquares(std::span<Model* const> squares, const std::vector<glm::ivec3>& pinned,
                  const FlatMergeBounds& bounds);

} // namespace brumvex::bake
