#pragma once

#include <functional>
#include <string_view>

#include "engine/model/surface.h"

namespace engine {

class Fields;
class Node;

/// Makes the faces of a shape whose measures have been read and found sound.
using Form = std::function<void(Surface&)>;

/// Each reads one kind of shape from the value under the kind's name and from the keys beside it.
using FormReader = Form(const Node& measures, Fields& fields);

FormReader readBox, readWedge, readExtrusion, readHull;
FormReader readSphere, readDome, readCylinder, readCone, readLathe, readTorus, readTube;
FormReader readRock, readRidge, readTerrain;

/// A whole number under a key, which must lie within limits.
int readCount(Fields& fields, std::string_view key, int fallback, int least, int most);
/// `sides`: how many a round shape has.
int readSides(Fields& fields, int fallback);
/// `axis`: 0 for x, 1 for y, 2 for z.
int readAxis(Fields& fields, int fallback);
/// A list of so many numbers; `what` describes it in the error.
std::vector<float> readNumbers(const Node& node, size_t least, size_t most, std::string_view what);
/// A list of at least so many points.
template <class Point>
std::vector<Point> readPoints(const Node& node, size_t least);

/// A point of the unit circle, placed so that a shape of four or eight sides stands square.
Vec2 circlePoint(int index, int sides);
/// From pole to pole, the rings of a ball of radius 1 about the y axis.
std::vector<Ring> ballRings(int sides);

}  // namespace engine
