/*
 * Obtains the hoisting factor phi2 in three ways: from the standard's classes and a hook speed,
 * from a simulated run's dynamics, and from a closed formula for a rigid take-up.
 * computeHoistFactor gathers them with their faults in one HoistFactor and compares the first two;
 * the text functions at the end turn that object into table rows and sentences without computing
 * the factors again. A failed calculation doesn't stop the others: its message is stored and
 * handed on to whatever depends on it.
 */
#include "analysis/hoistfactor.h"

#include "core/checked.h"
#include "core/errors.h"
#include "analysis/series.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace kolvera {

// Rows stand in the order of the enum, because hoistDriveClassRow uses the enum value as the
// index. The last field says whether the class needs a creep speed from the user. The descriptions
// are source texts, translated only when shown.
const std::array<HoistDriveClassRow, 5> kHoistDriveClasses{{
    {HoistDriveClass::HD1, "HD1",
     QT_TRANSLATE_NOOP("Kolvera",
                       "bez biegu pełzającego lub ładunek można podnosić od pełnej prędkości"),
     false},
    {HoistDriveClass::HD2, "HD2", QT_TRANSLATE_NOOP("Kolvera", "bieg pełzający do wyboru"), true},
    {HoistDriveClass::HD3, "HD3",
     QT_TRANSLATE_NOOP("Kolvera", "bieg pełzający utrzymywany do oderwania ładunku"), true},
    {HoistDriveClass::HD4, "HD4", QT_TRANSLATE_NOOP("Kolvera", "płynna regulacja prędkości"),
     false},
    {HoistDriveClass::HD5, "HD5",
     QT_TRANSLATE_NOOP("Kolvera", "prędkość przy oderwaniu ładunku sprowadzana do zera"), false},
}};

HoistFactorChoice HoistFactorSettings;

namespace {

// `name` equal to `key` in any case of its letters.
bool sameName(std::string_view name, std::string_view key) {
    // The lengths are compared first because std::equal gets no end for `key` and would read past
    // it if `name` were longer.
    return name.size() == key.size() &&
           std::equal(name.begin(), name.end(), key.begin(), [](char a, char b) {
               // toupper is undefined for negative values, which a plain char can hold for
               // non-ASCII letters, hence the casts.
               return std::toupper(static_cast<unsigned char>(a)) ==
                      std::toupper(static_cast<unsigned char>(b));
           });
}

// Runs one calculation and keeps either its value or the message of its FloatingPointError. Other
// exceptions pass through to the caller.
template <typename F> DynamicQuantity checkedQuantity(F compute) {
    DynamicQuantity q;
    try {
        q.value = compute();
    } catch (const FloatingPointError& e) {
        q.fault = e.what();
    }
    return q;
}

// A quantity another one needs: none makes the dependent none with the same reason.
double need(const DynamicQuantity& q) {
    // Meant to be called inside checkedQuantity, which catches the throw: a failed rope speed thus
    // shows the same message in the hook speed and in the estimate. A quantity with neither value
    // nor fault gives the general invalid-operation message.
    if (!q.value)
        throw FloatingPointError(q.fault.empty() ? kInvalidOperationMessage : q.fault);
    return *q.value;
}

} // namespace

// The enum value is the index and isn't range-checked, so the table must keep the enum's order.
const HoistingClassRow& hoistingClassRow(HoistingClass c) {
    return kHoistingClasses[static_cast<std::size_t>(c)];
}

const HoistDriveClassRow& hoistDriveClassRow(HoistDriveClass d) {
    return kHoistDriveClasses[static_cast<std::size_t>(d)];
}

std::optional<HoistingClass> hoistingClassNamed(std::string_view name) {
    for (const HoistingClassRow& row : kHoistingClasses)
        if (sameName(name, row.name))
            return row.hoistingClass;
    return std::nullopt;
}

// Returns nothing for an unknown name; "hd3" finds HD3, but "HD3 " with a trailing space doesn't,
// since the lengths differ.
std::optional<HoistDriveClass> hoistDriveClassNamed(std::string_view name) {
    for (const HoistDriveClassRow& row : kHoistDriveClasses)
        if (sameName(name, row.name))
            return row.driveClass;
    return std::nullopt;
}

double maxHookSpeed(const HoistParams& p) {
    // The product is formed in Ext and rounded to double once. Nothing is caught here, so a
    // FloatingPointError goes to the caller, unlike in computeHoistFactor.
    const double ratio = (Ext(p.stage1Ratio) * p.stage2Ratio).toDouble();
    const double ropeSpeed = computeRatedRopeSpeed(p, ratio);
    return (Ext(ropeSpeed) / Ext(p.pulleyRatio)).toDouble();
}

// With vhMax = 0.4 m/s, HD1 gives 0.4, HD4 gives 0.2 and HD5 gives 0. HD2 and HD3 ignore vhMax and
// pass the creep speed on, so the result is empty when the user gave none.
std::optional<double> characteristicHoistSpeed(HoistDriveClass d, double vhMax,
                                               std::optional<double> creepSpeed) {
    switch (d) {
    case HoistDriveClass::HD1:
        return vhMax;
    case HoistDriveClass::HD2:
    case HoistDriveClass::HD3:
        return creepSpeed;
    case HoistDriveClass::HD4:
        return 0.5 * vhMax; // halving a double is exact
    case HoistDriveClass::HD5:
        return 0.0;
    }
    return std::nullopt;
}

// Linear in the speed: a row with phi2Min 1.10 and beta2 0.34 s/m gives 1.10 + 0.34 · 0.22 =
// 1.1748 at 0.22 m/s. Ext holds the intermediate values, and only the sum is rounded to double.
double standardPhi2(HoistingClass c, double vh) {
    const HoistingClassRow& row = hoistingClassRow(c);
    return (Ext(row.phi2Min) + Ext(row.beta2) * vh).toDouble();
}

// A mass m2 caught at speed v by a spring k adds a peak force of v·√(k·m2), here taken relative to
// the load's weight S2. With k = 1e6 N/m, m2 = 10000 kg, S2 = 100000 N and v = 0.5 m/s, the root
// is 1e5 and the factor is 1 + 0.5 = 1.5.
double rigidTakeUpFactor(const HoistCoefficients& drive, double ropeSpeed) {
    return (Ext(1) + Ext(ropeSpeed) * sqrtChecked(Ext(drive.k) * drive.m2) / Ext(drive.S2))
        .toDouble();
}

HoistFactor computeHoistFactor(const HoistParams& p, const RunDynamics& d,
                               const HoistFactorChoice& choice) {
    HoistFactor f;
    f.choice = choice;
    // The start-up's own coefficients: the drive form, as the run computed them.
    DynamicQuantity ropeSpeed;
    // Filled as a side effect of the rope speed calculation below. The estimate further down reads
    // it only once need(ropeSpeed) has succeeded, so coefficients left at their defaults after a
    // failure never enter the formula.
    HoistCoefficients drive;
    ropeSpeed = checkedQuantity([&] {
        drive = computeHoistCoefficients(p, HoistForm::Drive);
        return computeRatedRopeSpeed(p, drive.totalRatio);
    });
    f.vhMax =
        checkedQuantity([&] { return (Ext(need(ropeSpeed)) / Ext(p.pulleyRatio)).toDouble(); });
    // For these classes a missing creep speed is an input still to be given, not a fault. It gets
    // its own flag, so that the texts can ask for it.
    const bool creep = hoistDriveClassRow(choice.driveClass).needsCreepSpeed;
    f.creepSpeedMissing = creep && !choice.creepSpeed;
    if (creep || choice.driveClass == HoistDriveClass::HD5) {
        // The creep speed is the user's own, and HD5 lifts off at rest: neither needs the
        // record's speed.
        f.vh.value = characteristicHoistSpeed(choice.driveClass, 0.0, choice.creepSpeed);
    } else {
        f.vh = checkedQuantity([&] {
            return characteristicHoistSpeed(choice.driveClass, need(f.vhMax), std::nullopt)
                .value_or(0.0);
        });
    }
    // Skipped when the speed has neither value nor fault, that is, when the creep speed is
    // missing: need() would otherwise report an invalid operation. With a fault the call is still
    // made, so that phi2Standard takes over the reason.
    if (f.vh.has() || !f.vh.fault.empty())
        f.phi2Standard =
            checkedQuantity([&] { return standardPhi2(choice.hoistingClass, need(f.vh)); });
    f.phi2Estimate = checkedQuantity([&] { return rigidTakeUpFactor(drive, need(ropeSpeed)); });

    // The static factor of a run that does not cover is already withheld; the test here
    // keeps the rule should a caller hand in dynamics with the coverage alone.
    f.coverage = d.coverage;
    f.phi2Simulated = d.staticFactor;
    // A fault goes before the short run: it is kept as the reason, and only a factor without one
    // is withheld.
    if (!d.covers() && f.phi2Simulated.fault.empty()) {
        f.phi2Simulated.value.reset();
        f.phi2Simulated.withheld = Withheld::TooShort;
    }
    // The order matters: a fault is named first, then a run that is too short. What remains, a
    // factor with no reason attached, is put down to a static load that isn't positive.
    if (!f.phi2Simulated.has()) {
        if (!f.phi2Simulated.fault.empty())
            f.simulatedGap = SimulatedPhi2Gap::Fault;
        else if (f.phi2Simulated.withheld == Withheld::TooShort)
            f.simulatedGap = SimulatedPhi2Gap::TooShort;
        else
            f.simulatedGap = SimulatedPhi2Gap::NoStaticLoad;
    }
    // Needs both factors, otherwise `covers` and `margin` stay empty. For 1.17 against 1.30,
    // covers is false and the margin is 1.17 / 1.30 − 1 = −0.10; equal factors count as covered
    // with a margin of 0.
    if (f.phi2Standard.has() && f.phi2Simulated.has()) {
        const double standard = *f.phi2Standard.value;
        const double simulated = *f.phi2Simulated.value;
        f.covers = standard >= simulated;
        // Only the margin depends on the division, so `covers` keeps its answer when the division
        // fails.
        try {
            f.margin = (Ext(standard) / Ext(simulated) - Ext(1)).toDouble();
        } catch (const FloatingPointError&) {
            // A simulated factor of 0 (no rope force at all) leaves no margin to state.
        }
    }
    return f;
}

HoistFactor hoistFactorOfRun(const HoistParams& p, Scenario s, const RunDynamics& d,
                             const HoistFactorChoice& choice) {
    if (s == Scenario::HoistStartUp)
        return computeHoistFactor(p, d, choice);
    // Empty dynamics still give the speeds, the standard's factor and the estimate, which come
    // from the record and the choice. The fields drawn from the dynamics are then overwritten, or
    // the gap would blame the run's length or the load instead of the scenario.
    HoistFactor f = computeHoistFactor(p, RunDynamics{}, choice);
    f.phi2Simulated = {};
    f.simulatedGap = SimulatedPhi2Gap::NotStartUp;
    f.coverage.reset();
    f.covers.reset();
    f.margin.reset();
    return f;
}

// ---------------------------------------------------------------- shown texts

namespace {

constexpr int kFactorDigits = 4; // as the dynamics table's factors
// Given to formatGeneral as its digit count, unlike the decimals of fixedText used in the
// sentences.
constexpr int kSpeedDigits = 4;

// `value` with `decimals` digits after the comma; beyond a million in the general style.
std::string fixedText(double value, int decimals) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e6)
        return formatGeneral(value, 7);
    // Ample room: the magnitude is below a million here and the callers ask for at most six
    // decimals, so sign, digits and point take about 15 characters. to_chars writes a point
    // whatever the locale, and ends without a null.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    std::string s(buf, r.ptr);
    std::replace(s.begin(), s.end(), '.', ',');
    // A small negative value can round to zero: −0.004 with two decimals comes out as "-0,00" and
    // becomes "0,00". Any other digit in the text keeps the sign.
    if (s.find_first_not_of("-0,") == std::string::npos && s.front() == '-')
        s.erase(0, 1); // no "-0,00"
    return s;
}

// A hook speed to the centimetre per second; a creep speed below 0,1 m/s to two
// significant digits.
std::string speedText(double v) {
    // 0.034 m/s keeps both its digits, where two decimals would leave 0,03. Zero takes the fixed
    // form and reads 0,00.
    return v > 0 && v < 0.1 ? formatGeneral(v, 2) : fixedText(v, 2);
}

// The two factors of the sentence to two decimals, or to as many more as it takes (at
// most six) for two different factors not to read the same.
std::pair<std::string, std::string> factorTexts(double standard, double simulated) {
    // Both texts always get the same number of decimals: 1.174 and 1.171 both read 1,17 at two, so
    // they're shown as 1,174 and 1,171. The limit of six ends the loop for factors that differ
    // still less.
    for (int decimals = 2;; ++decimals) {
        std::string a = fixedText(standard, decimals);
        std::string b = fixedText(simulated, decimals);
        if (a != b || standard == simulated || decimals >= 6)
            return {std::move(a), std::move(b)};
    }
}

// A percentage of a fraction > 0: whole, or to one more significant digit below 1 %.
std::string percentText(double fraction) {
    const double percent = fraction * 100.0;
    // From 0.995 % the value rounds to at least 1, so whole percents never show 0: a fraction of
    // 0.034 gives 3, while 0.0034 gives 0.3. The 15 digits keep large whole percents from being
    // shortened.
    if (percent >= 0.995)
        return formatGeneral(std::round(percent), 15);
    return formatGeneral(percent, 1);
}

DynamicsRow quantityRow(std::string key, std::string name, const DynamicQuantity& q,
                        int digits, std::string unit, TextLookup lookup) {
    DynamicsRow r{std::move(name), {}, std::move(unit), shownFault(q.fault, lookup),
                  std::move(key)};
    // Three kinds of missing value stay apart: a withheld one leaves the cell empty with its
    // reason beside it, a fault shows "błąd" with the message set above, and one with neither
    // shows "brak".
    if (q.value)
        r.value = formatGeneral(*q.value, digits);
    else if (q.withheld != Withheld::No && q.fault.empty())
        r.fault = withheldText(q.withheld, lookup); // an empty cell with its reason
    else
        r.value = q.fault.empty() ? lookup(QT_TRANSLATE_NOOP("Kolvera", "brak"))
                                  : lookup(QT_TRANSLATE_NOOP("Kolvera", "błąd"));
    return r;
}

// The standard's phi2 with the classes and v_h: "φ2 według normy = 1,17 (HC2, HD1, v_h =
// 0,22 m/s)", its factor text given.
std::string standardPart(const HoistFactor& f, const std::string& factor, TextLookup lookup) {
    return fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "φ2 według normy = %1 (%2, v_h = %3 m/s)")),
                    {factor, hoistClassesText(f.choice), speedText(f.vh.value.value_or(0))});
}

} // namespace

std::string hoistClassesText(const HoistFactorChoice& c) {
    return std::string(hoistingClassRow(c.hoistingClass).name) + ", " +
           hoistDriveClassRow(c.driveClass).name;
}

std::string hoistingClassItem(HoistingClass c, TextLookup lookup) {
    const HoistingClassRow& row = hoistingClassRow(c);
    return fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "%1: β2 = %2 s/m, φ2,min = %3")),
                    {row.name, fixedText(row.beta2, 2), fixedText(row.phi2Min, 2)});
}

std::string hoistDriveClassItem(HoistDriveClass d, TextLookup lookup) {
    const HoistDriveClassRow& row = hoistDriveClassRow(d);
    return std::string(row.name) + ": " + lookup(row.description);
}

// An empty `covers` means that no comparison was made, which must not read as "not covered".
std::string hoistCoversText(const HoistFactor& f, TextLookup lookup) {
    if (!f.covers)
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "brak"));
    return *f.covers ? lookup(QT_TRANSLATE_NOOP("Kolvera", "pokrywa"))
                     : lookup(QT_TRANSLATE_NOOP("Kolvera", "nie pokrywa"));
}

std::vector<DynamicsRow> hoistFactorRows(const HoistFactor& f, TextLookup lookup) {
    const auto text = [&](const char* source) { return lookup(source); };
    std::vector<DynamicsRow> rows{
        {text(QT_TRANSLATE_NOOP("Kolvera", "klasa podnoszenia, klasa napędu (EN 13001-2)")),
         hoistClassesText(f.choice), "-", {}, "hoistClasses"},
        quantityRow("vhMax", text(QT_TRANSLATE_NOOP("Kolvera", "prędkość podnoszenia haka v_h,max")),
                    f.vhMax, kSpeedDigits, "m/s", lookup),
        quantityRow("vh",
                    text(QT_TRANSLATE_NOOP("Kolvera", "charakterystyczna prędkość podnoszenia v_h")),
                    f.vh, kSpeedDigits, "m/s", lookup),
        quantityRow("phi2Standard", text(QT_TRANSLATE_NOOP("Kolvera", "φ2 (norma)")),
                    f.phi2Standard, kFactorDigits, "-", lookup),
        quantityRow("phi2Simulated", text(QT_TRANSLATE_NOOP("Kolvera", "φ2 (symulacja)")),
                    f.phi2Simulated, kFactorDigits, "-", lookup),
        quantityRow("phi2Estimate",
                    text(QT_TRANSLATE_NOOP("Kolvera", "φ2 (oszacowanie 1 + v·√(k·m2)/S2)")),
                    f.phi2Estimate, kFactorDigits, "-", lookup),
        {text(QT_TRANSLATE_NOOP("Kolvera", "φ2 normy wobec symulacji")),
         hoistCoversText(f, lookup), "-", {}, "covers"},
        {text(QT_TRANSLATE_NOOP("Kolvera", "zapas φ2 normy (φ2 norma / φ2 symulacja − 1)")),
         f.margin ? formatGeneral(*f.margin * 100.0, 3)
                  : text(QT_TRANSLATE_NOOP("Kolvera", "brak")),
         "%", {}, "margin"},
    };
    // The indexes follow the list above: 2 is v_h and 3 is the standard's phi2. A row inserted
    // before them has to move these numbers too. Both rows already read "brak"; this adds the
    // reason, which the quantities don't carry.
    if (f.creepSpeedMissing) {
        rows[2].fault = text(QT_TRANSLATE_NOOP("Kolvera", "brak prędkości pełzającej v_h,CS"));
        rows[3].fault = rows[2].fault;
    }
    return rows;
}

// Takes the first case that applies: creep speed missing, standard factor missing, simulated
// factor missing, then the comparison. The creep speed has to come first, because phi2Standard is
// then empty without a fault text to quote.
std::string hoistFactorSentence(const HoistFactor& f, TextLookup lookup) {
    if (f.creepSpeedMissing)
        return fillArgs(lookup(QT_TRANSLATE_NOOP(
                            "Kolvera", "Klasa napędu %1 wymaga prędkości pełzającej v_h,CS: "
                                       "podaj ją w m/s, a φ2 według normy zostanie obliczony.")),
                        {hoistDriveClassRow(f.choice.driveClass).name});
    if (!f.phi2Standard.has())
        return fillArgs(
            lookup(QT_TRANSLATE_NOOP("Kolvera", "Nie można obliczyć φ2 według normy: %1.")),
            {shownFault(f.phi2Standard.fault, lookup)});
    const double standard = *f.phi2Standard.value;
    if (!f.phi2Simulated.has()) {
        const std::string part = standardPart(f, fixedText(standard, 2), lookup);
        if (f.simulatedGap == SimulatedPhi2Gap::TooShort) {
            std::string sentence = fillArgs(
                lookup(QT_TRANSLATE_NOOP(
                    "Kolvera", "%1; φ2 z symulacji nie jest znany: za krótki przebieg, po "
                               "największej sile w linie nie mija okres drgań, więc nie widać, "
                               "czy siła jeszcze nie wzrośnie.")),
                {part});
            // The hint on the steps needed is added only if the dynamics brought a coverage and a
            // text comes of it, so no stray space ends the sentence.
            if (f.coverage) {
                const std::string needed = stepsNeededText(*f.coverage, lookup);
                if (!needed.empty())
                    sentence += ' ' + needed;
            }
            return sentence;
        }
        if (f.simulatedGap == SimulatedPhi2Gap::NotStartUp)
            return fillArgs(lookup(QT_TRANSLATE_NOOP(
                                "Kolvera", "%1; φ2 z symulacji daje tylko rozruch podnoszenia, "
                                           "w którym ładunek odrywa się od podłoża.")),
                            {part});
        if (f.simulatedGap == SimulatedPhi2Gap::Fault)
            return fillArgs(
                lookup(QT_TRANSLATE_NOOP("Kolvera", "%1; φ2 z symulacji nie jest znany: %2.")),
                {part, shownFault(f.phi2Simulated.fault, lookup)});
        // Only NoStaticLoad is left at this point, as the other gaps have returned above.
        return fillArgs(
            lookup(QT_TRANSLATE_NOOP("Kolvera", "%1; φ2 z symulacji nie jest znany: ciężar S2 "
                                                "nie jest dodatni.")),
            {part});
    }
    const double simulated = *f.phi2Simulated.value;
    // Formatted as a pair, so that the sentence never sets two equal-looking numbers against each
    // other while six decimals can still tell them apart.
    const auto [standardText, simulatedText] = factorTexts(standard, simulated);
    const std::string part = standardPart(f, standardText, lookup);
    if (f.covers.value_or(false))
        return fillArgs(
            lookup(QT_TRANSLATE_NOOP("Kolvera", "%1 pokrywa obliczony %2 (zapas %3 %).")),
            {part, simulatedText, percentText(f.margin.value_or(0))});
    // What the design load lacks, over the design load itself: how much it must grow.
    std::string shortfall;
    // Not the margin with its sign turned, since the base differs: for 1.17 against 1.30 the
    // margin is −10 %, but the design load must grow by 1.30 / 1.17 − 1, shown as 11 %.
    try {
        shortfall = percentText((Ext(simulated) / Ext(standard) - Ext(1)).toDouble());
    } catch (const FloatingPointError&) {
        shortfall = "∞"; // a standard phi2 of 0 is no design load at all
    }
    return fillArgs(
        lookup(QT_TRANSLATE_NOOP("Kolvera", "%1 nie pokrywa obliczonego %2: przyjęte obciążenie "
                                            "obliczeniowe jest za małe o %3 %.")),
        {part, simulatedText, shortfall});
}

std::string hoistEstimateSentence(const HoistFactor& f, TextLookup lookup) {
    // An empty string, not a sentence about the fault, when there is no estimate; the table row
    // carries the reason.
    if (!f.phi2Estimate.has())
        return {};
    return fillArgs(
        lookup(QT_TRANSLATE_NOOP(
            "Kolvera", "Lina bez tłumienia napinana przy pełnej prędkości, gdy ładunek leży, "
                       "a napęd nie ustępuje, dałaby φ2 = 1 + v·√(k·m2)/S2 = %1; od wyniku "
                       "symulacji różni go luz liny, tłumienie i podatność napędu.")),
        {fixedText(*f.phi2Estimate.value, 2)});
}

} // namespace kolvera
