// Signed distances to the shapes the artwork is made of, in unit
// coordinates (0..1 across the icon, y downwards). Negative inside.
#pragma once

#include <span>

namespace icongen {

struct Point {
  double x = 0, y = 0;
};

double RoundedBoxDistance(Point p, Point centre, Point half_size, double radius);
double TriangleDistance(Point p, Point a, Point b, Point c);
double EllipseDistance(Point p, Point centre, Point radii, double angle_radians);
// Smooth union of two distances; k is the width of the blend.
double SmoothUnion(double d1, double d2, double k);

// Distance to a stroke along a quadratic curve whose width shrinks from
// start_width to end_width, approximated by short straight pieces.
double TaperedCurveDistance(Point p, Point from, Point control, Point to,
                            double start_width, double end_width);

}  // namespace icongen
