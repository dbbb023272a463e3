/*
 * Signed distance functions in unit coordinates from which the artwork is built: boxes with
 * rounded corners, triangles, rotated ellipses, smooth unions of two distances and strokes that
 * taper along a quadratic curve. Two private helpers serve the stroke: one gives the distance from
 * a point to a segment, with the nearest point's parameter; the other gives a point on a quadratic
 * Bézier curve.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace icongen {
namespace {

double Length(double x, double y) { return std::sqrt(x * x + y * y); }
double Cross(Point a, Point b, Point p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Distance from p to segment ab and the position t (0..1) of the nearest point.
double SegmentDistance(Point p, Point a, Point b, double& t) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  // Projects p onto the line through a and b and clamps t to the segment; a zero-length segment
  // falls back to its start point a.
  t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
  return Length(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

Point Quadratic(Point a, Point c, Point b, double t) {
  const double u = 1 - t;
  return {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y};
}

}  // namespace

double RoundedBoxDistance(Point p, Point centre, Point half_size, double radius) {
  // Folds p into one quadrant around the centre and shrinks the box by the corner radius, so each
  // rounded corner becomes a circle around the shrunken corner. Example: half size 0.4 and radius
  // 0.1, with p 0.5 right of the centre, give qx 0.2 and qy -0.3. The distance is then 0.2 + 0 -
  // 0.1 = 0.1.
  const double qx = std::abs(p.x - centre.x) - half_size.x + radius;
  const double qy = std::abs(p.y - centre.y) - half_size.y + radius;
  return Length(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
}

double TriangleDistance(Point p, Point a, Point b, Point c) {
  double t = 0;
  const double edge = std::min({SegmentDistance(p, a, b, t), SegmentDistance(p, b, c, t),
                                SegmentDistance(p, c, a, t)});
  const double s1 = Cross(a, b, p), s2 = Cross(b, c, p), s3 = Cross(c, a, p);
  // A point is inside when it lies on the same side of all three edges, whichever winding the
  // corners have; points on an edge count as inside.
  const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
  return inside ? -edge : edge;
}

double EllipseDistance(Point p, Point centre, Point radii, double angle_radians) {
  // Rotate into the ellipse's frame, then use the scaled-circle estimate,
  // which is exact enough for anti-aliasing near the outline.
  const double c = std::cos(angle_radians), s = std::sin(angle_radians);
  const double x = (p.x - centre.x) * c + (p.y - centre.y) * s;
  const double y = -(p.x - centre.x) * s + (p.y - centre.y) * c;
  const double k = Length(x / radii.x, y / radii.y);
  // At the centre the gradient is zero, so the smaller radius, negated, is returned instead of
  // dividing by zero.
  if (k == 0) return -std::min(radii.x, radii.y);
  const double gx = x / (radii.x * radii.x), gy = y / (radii.y * radii.y);
  // k is the scaled radius, which is 1 on the outline; dividing k(k-1) by the gradient's length
  // turns it into an approximate distance that is negative inside.
  return k * (k - 1) / Length(gx, gy);
}

double SmoothUnion(double d1, double d2, double k) {
  // h moves toward 1 when d1 is the smaller distance. Outside a band of width k the result is the
  // plain minimum; inside the band, the -k*h*(1-h) term pulls the join inward, by at most k/4 when
  // the two distances are equal.
  const double h = std::clamp(0.5 + 0.5 * (d2 - d1) / k, 0.0, 1.0);
  return d2 + (d1 - d2) * h - k * h * (1 - h);
}

double TaperedCurveDistance(Point p, Point from, Point control, Point to,
                            double start_width, double end_width) {
  constexpr int kPieces = 24;
  double best = 1e9;
  Point prev = from;
  for (int i = 1; i <= kPieces; ++i) {
    const Point next = Quadratic(from, control, to, static_cast<double>(i) / kPieces);
    double t = 0;
    const double d = SegmentDistance(p, prev, next, t);
    // The position along the curve comes from the piece index plus t, so the width changes
    // linearly in the curve parameter rather than in arc length.
    const double along = (i - 1 + t) / kPieces;
    const double half_width = 0.5 * (start_width + (end_width - start_width) * along);
    best = std::min(best, d - half_width);
    prev = next;
  }
  return best;
}

}  // namespace icongen
