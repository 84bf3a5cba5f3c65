#pragma once
// A run's drawn points as a table for a spreadsheet set to Polish conventions: cells
// separated by ";", decimal comma, UTF-8 with its byte-order mark. The results window's "Zapisz dane..." and
// kolvera-sim's --format csv-pl both write it with runTableCsv, so the same run gives
// the same bytes from either.
#include "model/resultarrays.h"
#include "model/scenario.h"

#include <string>

namespace kolvera {

// The shortest text that reads back to the same double, with `separator` in place of
// the decimal point ("0,005", "1,5e-07", "-3"); "inf", "-inf" or "nan" for those.
std::string shortestNumberText(double value, char separator);

// The byte-order mark, then the header "i;Czas [s];<Series1 title>;<Series2 title>;<Series3 title>", then one line per
// drawn point i = 1..steps: i, x [s] (the simulated time, pointX with the run's time
// step dt), Series1 unscaled as drawn (the rope tension positive when braking while
// lowering), array 2, array 3. Lines end in "\n". `steps` is clamped to the arrays'
// capacity; with none, only the mark and the header.
std::string runTableCsv(Scenario s, const ResultArrays& r, int steps, double dt);

} // namespace kolvera
