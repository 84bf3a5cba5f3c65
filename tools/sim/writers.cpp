/*
 * Turns the results of one run into CSV or JSON text. Each part of the JSON, such as extremes,
 * dynamics, sway or notes, is built as a finished string of its own, and the object around it
 * inserts that string unchanged. runJsonObject puts the parts of a good run together, and
 * faultJsonObject makes the shorter object of a run that failed. Points are read by an index that
 * runs from 1 to the run's step count, and numbers go through one shared notation, so a value
 * reads the same in both formats.
 */
#include "tools/sim/writers.h"

#include "records/labels.h"
#include "records/numconv.h"
#include "analysis/notes.h"
#include "analysis/readouts.h"
#include "analysis/runtable.h"
#include "tools/sim/names.h"

#include <ostream>
#include <utility>
#include <vector>

namespace kolvera::sim {

// The point is fixed here because a decimal comma would split a CSV cell and is not valid in a
// JSON number.
std::string numberText(double v) {
    return shortestNumberText(v, '.');
}

std::string jsonText(std::string_view s) {
    std::string out = "\"";
    for (const char ch : s) {
        // Plain char may be signed, and then the bytes of a UTF-8 sequence (0x80 and up) are
        // negative and would pass the test for control characters below.
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += ch; // UTF-8 passes through
            }
        }
    }
    return out + "\"";
}

namespace {

// A JSON object written member by member.
class JsonObject {
public:
    // Writes the opening brace at once into the caller's string, which must outlive this object.
    // Nothing closes the object by itself, so close() has to be called before the string is used.
    explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }
    // `key` never ends in a blank (the lists' texts that do are trimmed first).
    void member(std::string_view key, const std::string& rawValue) {
        if (!first_)
            out_ += ',';
        first_ = false;
        out_ += jsonText(key);
        out_ += ':';
        // Inserted without quotes or checks, so the value must already be JSON: text has to come
        // from jsonText, while numbers, true, false, null and finished objects go in as they are.
        out_ += rawValue;
    }
    void number(std::string_view key, double v) { member(key, numberText(v)); }
    void close() { out_ += '}'; }

private:
    std::string& out_;
    bool first_ = true;
};

// The coefficients of the run's mechanism under their JSON keys; the rated rope speed
// only where a hoisting braking uses it.
std::vector<std::pair<const char*, double>> coefficientMembers(const ScenarioResult& r) {
    // A vector of pairs keeps the order written here, which is the order of the keys in the
    // output. The keys are string literals, so holding bare pointers to them is fine.
    if (r.travelMechanism()) {
        const TravelCoefficients& t = r.travel;
        return {{"I1", t.I1}, {"I2", t.I2}, {"M1", t.M1},         {"M2", t.M2},
                {"k", t.k},   {"h", t.h},   {"omega0", t.omega0}, {"dt", t.dt}};
    }
    const HoistCoefficients& h = r.hoist;
    std::vector<std::pair<const char*, double>> members = {{"totalRatio", h.totalRatio},
                                                           {"reducedInertia", h.reducedInertia},
                                                           {"m1", h.m1},
                                                           {"m2", h.m2},
                                                           {"S1", h.S1},
                                                           {"S2", h.S2},
                                                           {"k", h.k},
                                                           {"h", h.h},
                                                           {"dt", h.dt},
                                                           {"omega0", h.omega0}};
    if (scenarioRow(r.scenario).fromRatedRopeSpeed)
        members.emplace_back("ratedRopeSpeed", h.ratedRopeSpeed);
    return members;
}

// What the results window's two readouts would show for each item of its lists.
std::string readoutsJson(const ScenarioResult& r) {
    // Coefficients and extremes go into one flat object, so their names must not collide. The
    // values are display texts and are therefore quoted, unlike the plain numbers under
    // "coefficients" and "extremes".
    std::string readouts;
    JsonObject ro(readouts);
    const bool travel = r.travelMechanism();
    for (const ReadoutRow& row : coefficientReadouts(r.travel, r.hoist, travel))
        ro.member(row.name, jsonText(row.text));
    // The extremes under the list's item texts without their blanks at the end: the list
    // shows "v1 max " with one, the key is "v1 max".
    for (const ReadoutRow& row : extremeReadouts(r.extremes, travel))
        ro.member(row.name, jsonText(row.text));
    ro.close();
    return readouts;
}

// A quantity of the dynamics: its number, or null when it is none.
std::string optionalNumber(const DynamicQuantity& q) {
    // The key is written even without a value, so the dynamics of a short run have the same
    // quantity keys as those of a long one.
    return q.value ? numberText(*q.value) : "null";
}

} // namespace

std::string extremesJsonText(const SeriesExtremes& e) {
    std::string s;
    JsonObject o(s);
    o.number("max1", e.max1);
    o.number("min1", e.min1);
    o.number("max2", e.max2);
    o.number("min2", e.min2);
    o.number("max3", e.max3);
    o.number("min3", e.min3);
    o.close();
    return s;
}

std::string notesJsonText(const std::vector<FigureNote>& notes) {
    std::string s = "[";
    for (const FigureNote& n : notes) {
        // Anything beyond the opening bracket means an earlier note, so a comma is due. It has to
        // come before the JsonObject is made, as its constructor appends the brace to this same
        // string; no notes give "[]".
        if (s.size() > 1)
            s += ',';
        JsonObject o(s);
        o.member("kind", jsonText(noteKey(n.kind)));
        // A negative field index marks a note that belongs to no single field.
        o.member("field", n.field >= 0 ? jsonText(fieldLabel(n.mechanism, n.field)) : "null");
        o.number("value", n.value);
        o.member("text", jsonText(noteText(n)));
        o.close();
    }
    return s + ']';
}

std::string hoistFactorJsonText(const HoistFactor& f) {
    std::string s;
    JsonObject o(s);
    o.member("hoistingClass", jsonText(hoistingClassRow(f.choice.hoistingClass).name));
    o.member("driveClass", jsonText(hoistDriveClassRow(f.choice.driveClass).name));
    o.member("creepSpeed", f.choice.creepSpeed ? numberText(*f.choice.creepSpeed) : "null");
    o.member("vhMax", optionalNumber(f.vhMax));
    o.member("vh", optionalNumber(f.vh));
    o.member("phi2Standard", optionalNumber(f.phi2Standard));
    o.member("phi2Simulated", optionalNumber(f.phi2Simulated));
    o.member("phi2Estimate", optionalNumber(f.phi2Estimate));
    // Three states: the outer test asks whether the answer is known, the inner one what it is.
    // Testing just the outer one would report a known "false" as true.
    o.member("covers", f.covers ? (*f.covers ? "true" : "false") : "null");
    o.member("margin", f.margin ? numberText(*f.margin) : "null");
    o.close();
    return s;
}

std::string dynamicsJsonText(const RunDynamics& d, const HoistFactor* hoist) {
    std::string s;
    JsonObject o(s);
    o.member("omega0", optionalNumber(d.omega0));
    o.member("frequency", optionalNumber(d.frequency));
    o.member("period", optionalNumber(d.period));
    o.member("dampedPeriod", optionalNumber(d.dampedPeriod));
    o.member("dampingRatio", optionalNumber(d.dampingRatio));
    o.member("steady", optionalNumber(d.steady));
    o.member("dynamicFactor", optionalNumber(d.dynamicFactor));
    o.member("staticFactor", optionalNumber(d.staticFactor));
    o.member("peakTime", optionalNumber(d.peakTime));
    o.member("brakingTime", optionalNumber(d.brakingTime));
    o.member("stopTime", optionalNumber(d.stopTime));
    o.member("stoppingDistance", optionalNumber(d.stoppingDistance));
    o.member("omegaDt", optionalNumber(d.omegaDt));
    // The nested object is completed in its own string first, because member() copies the finished
    // text. Here the coverage as a whole may be absent, which gives null instead of an object.
    if (d.coverage) {
        std::string coverage;
        JsonObject c(coverage);
        c.member("covered", d.coverage->covered ? "true" : "false");
        c.member("stepsNeeded", d.coverage->stepsNeeded
                                    ? std::to_string(*d.coverage->stepsNeeded)
                                    : std::string("null"));
        c.close();
        o.member("coverage", coverage);
    } else {
        o.member("coverage", "null");
    }
    std::string check;
    JsonObject c(check);
    c.member("max1", optionalNumber(d.stepCheck.max1));
    c.member("min1", optionalNumber(d.stepCheck.min1));
    c.member("max2", optionalNumber(d.stepCheck.max2));
    c.member("min2", optionalNumber(d.stepCheck.min2));
    c.member("max3", optionalNumber(d.stepCheck.max3));
    c.member("min3", optionalNumber(d.stepCheck.min3));
    c.close();
    o.member("stepCheck", check);
    o.member("stepCheckSeries1", optionalNumber(d.stepCheckSeries1));
    // An empty key stands for no verdict and becomes null, not an empty JSON string.
    const std::string_view verdict = verdictKeyOf(d);
    o.member("verdict", verdict.empty() ? std::string("null") : jsonText(verdict));
    o.member("notes", notesJsonText(d.notes));
    // Left out altogether when there is no hoist factor, unlike the quantities above, which turn
    // into null.
    if (hoist)
        o.member("hoistFactor", hoistFactorJsonText(*hoist));
    o.close();
    return s;
}

std::string faultJsonObject(const MechanismRecord& record, Scenario s, int steps,
                            const std::string& error) {
    std::string out;
    JsonObject root(out);
    // The mechanism comes from the scenario, as a failed run has no result to ask. The first three
    // members are those of runJsonObject, so a reader can tell a failed run by its "error" member.
    root.member("mechanism", jsonText(isTravel(s) ? "travel" : "hoisting"));
    root.member("scenario", jsonText(scenarioName(s)));
    root.member("steps", std::to_string(steps));
    root.member("error", jsonText(error));
    // Worked out again from the record, by the same function runRecordTable uses for its fault
    // line, so both name the same cause.
    const std::string cause = explainRunFault(s, record);
    root.member("cause", cause.empty() ? std::string("null") : jsonText(cause));
    root.member("notes", notesJsonText(recordNotes(record)));
    root.close();
    return out;
}

std::string swayJsonText(const SwayFigures& f) {
    std::string s;
    JsonObject o(s);
    o.number("ropeLength", f.ropeLength);
    o.number("loadMass", f.loadMass);
    // Rope length and load mass are written before this test because they are given in either
    // case. This path returns early and needs its own close(), or the object would lack its
    // closing brace.
    if (!f.hasFigures()) {
        o.member("error", jsonText(swayNotes(f).front()));
        o.close();
        return s;
    }
    o.member("period", optionalNumber(f.period));
    o.member("instant", optionalNumber(f.instant));
    o.member("maxAngle", optionalNumber(f.maxAngle));
    o.member("residualAngle", optionalNumber(f.residualAngle));
    o.member("residualSwing", optionalNumber(f.residualSwing));
    o.member("maxRopeForce", optionalNumber(f.maxRopeForce));
    o.member("cancellingTime", optionalNumber(f.cancellingTime));
    std::string coverage;
    JsonObject c(coverage);
    c.member("covered", f.coverage.covered ? "true" : "false");
    c.member("stepsNeeded",
             f.coverage.stepsNeeded ? std::to_string(*f.coverage.stepsNeeded) : "null");
    c.close();
    o.member("coverage", coverage);
    o.member("meanAcceleration", optionalNumber(f.meanAcceleration));
    o.member("quasiStaticAngle", optionalNumber(f.quasiStaticAngle));
    o.member("cancellingAcceleration", optionalNumber(f.cancellingAcceleration));
    o.member("cancellingMoment", optionalNumber(f.cancellingMoment));
    o.close();
    return s;
}

namespace {

// For example, an angle of 0.1 rad becomes about 5.73 degrees.
constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

// The sway angle [deg] at point i of the run, or none without a sway run.
std::optional<double> swayDegrees(const SwayAnalysis* sway, int i) {
    // Covers both cases: no sway was asked for, or the analysis was made but holds no run.
    if (!sway || !sway->run)
        return std::nullopt;
    return swayAngleAtIndex(*sway->run, i) * kDegreesPerRadian;
}

} // namespace

void writeCsv(const ScenarioResult& r, std::ostream& out, const SwayAnalysis* sway) {
    std::string s;
    // An estimate to avoid repeated growth, not a limit: 1000 points with sway reserve 100064
    // bytes. The cast comes first so that the product is not computed in int.
    s.reserve(static_cast<std::size_t>(r.steps) * (sway ? 100 : 80) + 64);
    s += "i,Czas [s],";
    s += seriesTitle(r.scenario, 1);
    s += ',';
    s += seriesTitle(r.scenario, 2);
    s += ',';
    s += seriesTitle(r.scenario, 3);
    if (sway)
        s += ",theta [deg]";
    s += '\n';
    for (int i = 1; i <= r.steps; ++i) {
        s += std::to_string(i);
        s += ',';
        s += numberText(r.x(i));
        s += ',';
        s += numberText(r.s1(i));
        s += ',';
        s += numberText(r.s2(i));
        s += ',';
        s += numberText(r.s3(i));
        // Tests the pointer, as the header does, and not whether a sway run exists. The comma is
        // thus written in either case, and a row without an angle ends in an empty cell instead of
        // losing a column.
        if (sway) {
            s += ',';
            if (const std::optional<double> theta = swayDegrees(sway, i))
                s += numberText(*theta);
        }
        s += '\n';
    }
    out << s;
}

void writeJson(const ScenarioResult& r, const RunDynamics& d, std::ostream& out,
               const SwayAnalysis* sway, const HoistFactor* hoist) {
    // The line end is added here and not in runJsonObject, whose text is also joined into the
    // array of runRecordTable.
    out << runJsonObject(r, d, true, sway, hoist) + '\n';
}

std::string runJsonObject(const ScenarioResult& r, const RunDynamics& d, bool withSeries,
                          const SwayAnalysis* sway, const HoistFactor* hoist) {
    std::string s;
    s.reserve((withSeries ? static_cast<std::size_t>(r.steps) * 90 : 0) + 2048);
    JsonObject root(s);
    root.member("mechanism", jsonText(r.travelMechanism() ? "travel" : "hoisting"));
    root.member("scenario", jsonText(scenarioName(r.scenario)));
    root.member("steps", std::to_string(r.steps));

    std::string coefficients;
    JsonObject c(coefficients);
    for (const auto& [key, value] : coefficientMembers(r))
        c.number(key, value);
    c.close();
    root.member("coefficients", coefficients);
    root.member("extremes", extremesJsonText(r.extremes));

    std::string scaling;
    JsonObject sc(scaling);
    // The "scaling" member is there in both cases; when scaling failed it holds just the error
    // text, so readers must look for that before the ranges.
    if (r.scalingOk) {
        sc.number("range2", r.scaling.range2);
        sc.number("range1", r.scaling.range1);
        sc.number("scaleFactor", r.scaling.scaleFactor);
        sc.number("centre2", r.scaling.centre2);
        sc.number("centre1", r.scaling.centre1);
        sc.number("scaleOffset", r.scaling.scaleOffset);
    } else {
        sc.member("error", jsonText(r.scalingError));
    }
    sc.close();
    root.member("scaling", scaling);

    root.member("readouts", readoutsJson(r));
    root.member("dynamics", dynamicsJsonText(d, hoist));
    if (sway)
        root.member("sway", swayJsonText(sway->figures));

    if (withSeries) {
        std::string series = "{";
        // Appends one named array to the series object. `value` is called with the point's index,
        // and as that starts at 1, element 0 of each JSON array is point 1.
        const auto array = [&](const char* key, auto value) {
            if (series.size() > 1)
                series += ',';
            series += jsonText(key);
            series += ":[";
            for (int i = 1; i <= r.steps; ++i) {
                if (i > 1)
                    series += ',';
                series += numberText(value(i));
            }
            series += ']';
        };
        array("x", [&](int i) { return r.x(i); });
        array("s1", [&](int i) { return r.s1(i); });
        array("s2", [&](int i) { return r.s2(i); });
        array("s3", [&](int i) { return r.s3(i); });
        // swayDegrees returns a value whenever the sway has a run, so this test is what allows the
        // dereference. Without a run the array is omitted, where the CSV has empty cells.
        if (sway && sway->run)
            array("theta", [&](int i) { return *swayDegrees(sway, i); });
        series += '}';
        root.member("series", series);
    }
    root.close();
    return s;
}

} // namespace kolvera::sim
