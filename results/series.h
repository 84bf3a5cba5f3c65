#pragma once
// Arithmetic of the drawn series: point x, the sign of Series1, extremes, scaling.
#include "results/arrays.h"

#include <string>

namespace kolvera {

enum class Scenario { TravelStartUp, TravelBraking, HoistStartUp, HoistLifting, HoistLowering };

bool isTravel(Scenario s);
double timeDivisor(Scenario s);
// x of point i in seconds: (3i + 0.1) / timeDivisor.
double pointX(int i, Scenario s);
// Series1 value at point i (negated array 1 when braking while lowering).
double series1Value(const ResultArrays& r, int i, Scenario s);

struct SeriesExtremes {
    double max1 = 0, min1 = 0, max2 = 0, min2 = 0, max3 = 0, min3 = 0;
};
struct SeriesScaling {
    double range2 = 0, range1 = 0, scaleFactor = 0, centre2 = 0, centre1 = 0, scaleOffset = 0;
};

extern SeriesExtremes LastSeriesExtremes;
extern SeriesScaling LastSeriesScaling;

// Throws FloatingPointError when a range is zero (division by zero / 0 by 0).
SeriesScaling computeSeriesScaling(const SeriesExtremes& e);
inline double scaledValue(double s, const SeriesScaling& sc) {
    return s / sc.scaleFactor + sc.scaleOffset;
}

// General notation with `precision` significant digits, comma as decimal separator.
std::string formatGeneral(double value, int precision);

} // namespace kolvera
