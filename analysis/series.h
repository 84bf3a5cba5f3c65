#pragma once
// Arithmetic of the drawn series: point x, the sign of Series1, extremes, scaling.
#include "model/resultarrays.h"
#include "model/scenario.h"

#include <string>
#include <string_view>

namespace kolvera {

// Legend titles of the three series: "M [Nm]"/"om1 [rad/s]"/"om2 [rad/s]" for travel,
// "S [N]"/"v1 [m/s]"/"v2 [m/s]" for hoisting. `series` is 1..3.
std::string_view seriesTitle(Scenario s, int series);
// x of point i in seconds: the simulated time of index i of a run with time step `dt`,
// the number of integration steps that produced that index times dt. Travel runs and
// the two hoisting braking runs store the state after i steps at index i (t = i dt);
// the hoisting start-up stores the start (zeros) at index 1 and the state after j - 1
// steps at index j (t = (j - 1) dt). With dt = 0 every point is at t = 0. The chart,
// the values under the mouse, the run tables, kolvera-sim and the report all take x
// from here.
double pointX(int i, Scenario s, double dt);
// Series1 value at point i (negated array 1 when braking while lowering).
double series1Value(const ResultArrays& r, int i, Scenario s);

struct SeriesExtremes {
    double max1 = 0, min1 = 0, max2 = 0, min2 = 0, max3 = 0, min3 = 0;
};
struct SeriesScaling {
    double range2 = 0, range1 = 0, scaleFactor = 0, centre2 = 0, centre1 = 0, scaleOffset = 0;
};

// Largest and smallest drawn value of each series over points 1..steps (Series1 as
// s(i), unscaled). With no point at all every field is 0, as an empty chart series
// reports.
SeriesExtremes computeSeriesExtremes(const ResultArrays& r, int steps, Scenario s);

extern SeriesExtremes LastSeriesExtremes;
extern SeriesScaling LastSeriesScaling;

// Throws FloatingPointError when a range is zero (division by zero / 0 by 0).
SeriesScaling computeSeriesScaling(const SeriesExtremes& e);
// The same computation writing each field into `target` as soon as it is computed, in
// the order range2, range1, scaleFactor, centre2, centre1, scaleOffset: after a fault
// the fields before the faulting one hold the new values, the others the old ones.
void computeSeriesScalingInto(const SeriesExtremes& e, SeriesScaling& target);
inline double scaledValue(double s, const SeriesScaling& sc) {
    return s / sc.scaleFactor + sc.scaleOffset;
}
// scaledValue with the fault checks of a drawing: a zero scaleFactor (left by a run
// whose scaling failed half-way) gives division by zero (0/0: invalid operation), a
// result beyond the double range gives overflow.
double checkedScaledValue(double s, const SeriesScaling& sc);

// General notation with `precision` significant digits, comma as decimal separator.
std::string formatGeneral(double value, int precision);
// The same digits as formatGeneral, written as one types a number into an entry field:
// without an exponent ("200000", "0,00005") while that needs at most
// kPlainMaxExponent + 1 digits before the comma or kPlainMinExponent zeros after it;
// beyond, as formatGeneral writes it.
inline constexpr int kPlainMaxExponent = 15;
inline constexpr int kPlainMinExponent = -9;
std::string formatPlain(double value, int precision);

} // namespace kolvera
