/*
 * Keeps the full record of one measuring head: identity, calibration, motor settings, display
 * units and the latest pressures, with text forms of them for screens and logs. Setters answer 1
 * when the value is taken and 0 when it is refused, and several of them pass the change on to the
 * per-type uncertainty objects or recompute the displayed decimals. The range is the centre of
 * this: setting it rebuilds the decimals, the zero limit and the uncertainty ranges, and returns
 * the linearity tables to their defaults. Calibration tables therefore have to be loaded after the
 * range. Two heads can be compared for plain equality or as a list of differing rows, and the two
 * ways use different tolerances.
 */
#include "instrument/modules/head/head.h"

#include "instrument/modules/head/gas-density.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/modules/sensorboard/environmental-monitor.h"
#include "instrument/utility/log.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace
{
std::string TrimUpper(const std::string& text)
{
    cStringCvt c;
    c = text;
    return c.GetStringTrimmedUpper();
}

std::string Trim(const std::string& text)
{
    cStringCvt c;
    c = text;
    return c.GetStringTrimmed();
}

// A shared table handed out in place of one the head's rules do not allow; it is set back to
// identity each time, so that nothing written into it by a caller reaches the next reading.
cLinearity& EmptyTable(cLinearity& table)
{
    table = cLinearity();
    return table;
}
} // namespace

// Stands in for a real monitor when a head is built without one. It is created on the first call,
// shared by the heads built that way and never deleted, so it is still there when heads with
// static lifetime are destroyed at exit.
cEnvironmentalMonitor& cHead::dummyEnvironmentalMonitor()
{
    static cEnvironmentalMonitor* monitor = new cEnvironmentalMonitor(static_cast<eCommPort>(0), '*');
    return *monitor;
}

cHead::cHead(cEnvironmentalMonitor& monitor) : environmentalMonitor(monitor)
{
    // initialize() calls setRange, which hands each stored secondary unit back to
    // setSecondaryUnits, and that checks the unit. They must hold a real unit before that happens.
    secondaryUnits.fill(BAR);
    readings.setStableDelay(cStabilityReadings::BUILT_DELAY_MS);
    constructData();
    initialize();
    filter.SetType(FILTER_EXPONENTIAL);
    setFilterLevel(FILTER_NORMAL);
}

cHead::cHead() : cHead(dummyEnvironmentalMonitor())
{
}

// The monitor is bound here because operator= does not copy it; a head that is later assigned to
// keeps the monitor it was built with.
cHead::cHead(const cHead& other) : environmentalMonitor(other.environmentalMonitor)
{
    secondaryUnits.fill(BAR);
    ApplyRateFilters(FILTER_NORMAL);
    *this = other;
}

// The members are copied by hand, so a new member stays at its old value in the target until a
// line is added here. Assigning a head to itself returns at once.
cHead& cHead::operator=(const cHead& other)
{
    if (this == &other)
        return *this;
    fileName = other.fileName;
    fileVersion = other.fileVersion;
    absoluteBase = other.absoluteBase;
    baroPresent = other.baroPresent;
    baroPressure = other.baroPressure;
    residualPressure = other.residualPressure;
    smartHead = other.smartHead;
    usbFile = other.usbFile;
    name = other.name;
    modelType = other.modelType;
    serialNumber = other.serialNumber;
    pistonCylinderSerialNumber = other.pistonCylinderSerialNumber;
    baseSerialNumber = other.baseSerialNumber;
    range = other.range;
    knAbsolute = other.knAbsolute;
    knGauge = other.knGauge;
    knUnits = other.knUnits;
    lambda = other.lambda;
    pistonMassDensity = other.pistonMassDensity;
    pistonTC = other.pistonTC;
    certificate = other.certificate;
    dateOfCal = other.dateOfCal;
    motorType = other.motorType;
    motorLimit = other.motorLimit;
    motorSpeed = other.motorSpeed;
    motorDirection = other.motorDirection;
    startTimer = other.startTimer;
    nativePressureType = other.nativePressureType;
    currentPressureType = other.currentPressureType;
    fractionalDigits = other.fractionalDigits;
    secondaryFractionalDigits = other.secondaryFractionalDigits;
    units = other.units;
    secondaryUnits = other.secondaryUnits;
    resolution = other.resolution;
    pressure = other.pressure;
    unfilteredPressure = other.unfilteredPressure;
    previousUnfilteredPressure = other.previousUnfilteredPressure;
    pressureRate = other.pressureRate;
    rateUnits = other.rateUnits;
    tare = other.tare;
    noTare = other.noTare;
    maxAbsZeroPressure = other.maxAbsZeroPressure;
    emulatedZero = other.emulatedZero;
    peakMin = other.peakMin;
    peakMinDisplayed = other.peakMinDisplayed;
    peakMax = other.peakMax;
    peakMaxDisplayed = other.peakMaxDisplayed;
    linearity = other.linearity;
    factoryLinearity = other.factoryLinearity;
    uncertainty = other.uncertainty;
    pressureStableLimit = other.pressureStableLimit;
    pressureStableDelay = other.pressureStableDelay;
    rateTimer = other.rateTimer;
    pressureStable = other.pressureStable;
    zeroOkState = other.zeroOkState;
    spanOkState = other.spanOkState;
    exerciseOkState = other.exerciseOkState;
    gasDensity = other.gasDensity;
    localGravityUnits = other.localGravityUnits;
    referenceLevelHeightUnits = other.referenceLevelHeightUnits;
    referenceLevelDensityUnits = other.referenceLevelDensityUnits;
    referenceLevelTemperatureUnits = other.referenceLevelTemperatureUnits;
    // Carries the gas, height, temperature and on/off switch. Gravity is one static value for all
    // heads, so the copy neither needs nor changes it.
    headPress = other.headPress;
    filter = other.filter;
    filterLevel = other.filterLevel;
    textBuffer = other.textBuffer;
    return *this;
}

void cHead::constructData()
{
    headPress = cHeadPress();
    // In the zero and span answers 1 means that the load cell is busy, so a new head does not
    // report OK before a check has been made.
    zeroOkState = spanOkState = exerciseOkState = 1;
    units = BAR;
    pressureStable = false;
    pressure = unfilteredPressure = previousUnfilteredPressure = Pressure(0.0, BAR, DIFFERENTIAL);
    pressureRate = rawPressureRate = Pressure(0.0, BAR, DIFFERENTIAL);
    pressureRatePerMinute = rawPressureRatePerMinute = Pressure(0.0, BAR, DIFFERENTIAL);
    rateUnits = SECONDS;
    baroPressure = residualPressure = Pressure(1.01325, BAR, ABSOLUTE);
    emulatedZero = tare = Pressure(0.0, BAR, DIFFERENTIAL);
    allowNonNativeLinearity = false;
    usbFile = false;
}

// Returns the head to an empty record. The order matters: setRange also writes range, decimals and
// table limits, and the lines after it overwrite some of these with the starting values.
void cHead::initialize()
{
    modelType = Ui::MODEL_NONE;
    serialNumber.clear();
    setNativePressureType(ABSOLUTE);
    currentPressureType = ABSOLUTE;
    for (cUncertainty& u : uncertainty)
        u.setCurrentPressureType(ABSOLUTE);
    units = BAR;
    setRange(Pressure(1.0, BAR, ABSOLUTE));
    tare = noTare = Pressure(0.0, units, DIFFERENTIAL);
    knAbsolute = knGauge = Pressure(0.0999973, BAR, DIFFERENTIAL);
    knUnits = BAR;
    lambda = 0.0;
    localGravityUnits = M_PER_S2;
    pistonMassDensity = 7920.0;
    pistonTC = 9e-6;
    // The minimum starts high and the maximum low, so a reading between -2000 and 2000 bar lies
    // below the one and above the other and can replace both.
    peakMin = peakMinDisplayed = Pressure(2000.0, BAR, ABSOLUTE);
    peakMax = peakMaxDisplayed = Pressure(-2000.0, BAR, ABSOLUTE);
    pressureStableLimit = Pressure(0.005, PFS, DIFFERENTIAL);
    readings.setStableLimit(pressureStableLimit);
    // The same delay is held twice, as 4.0 seconds here and as 4000 milliseconds in the readings.
    // Change both together.
    pressureStableDelay = 4.0;
    readings.setStableDelay(4000);
    headPress.Default();
    referenceLevelHeightUnits = CM;
    referenceLevelDensityUnits = KG_PER_M3;
    referenceLevelTemperatureUnits = DEG_C;
    absoluteBase = baroPresent = smartHead = false;
    fileVersion = 0.0;
    baroPressure = Pressure(1.01325, BAR, BAROMETER);
    residualPressure = Pressure(1.01325, BAR, ABSOLUTE);
    name.clear();
    pistonCylinderSerialNumber.clear();
    baseSerialNumber.clear();
    range = Pressure(1.0, BAR, DIFFERENTIAL);
    motorLimit = motorSpeed = 0;
    motorDirection = false;
    fractionalDigits = 0;
    // Matches neither named motor type, so the first setMotorType with a named one sees a change
    // and loads that motor's limit and speed instead of returning early.
    motorType = static_cast<Ui::eMotorType>(-1);
    resolution = 8;
    secondaryUnits.fill(BAR);
    for (unsigned t = 0; t < PRESSURE_TYPES; ++t)
    {
        certificate[t].clear();
        dateOfCal[t].clear();
        linearity[t].setDefaultAll();
        factoryLinearity[t].setDefaultAll();
        uncertainty[t].setDefault();
    }
    fileName.clear();
    startTimer.Start();
    rateTimer.Start();
}

// ---- Identity and flags ------------------------------------------------------------------------

int cHead::setFileVersion(double version)
{
    fileVersion = version;
    return 1;
}

std::string cHead::getFileVersionString()
{
    return Fixed(fileVersion, 4, 1, SOURCE_SYSTEM);
}

int cHead::setAbsoluteBase(bool on)
{
    absoluteBase = on;
    return 1;
}

int cHead::setBaroPresent(bool on)
{
    baroPresent = on;
    return 1;
}

int cHead::setSmartHead(bool on)
{
    smartHead = on;
    return 1;
}

int cHead::setUsbFile(bool on)
{
    usbFile = on;
    return 1;
}

int cHead::setBaroPressure(const Pressure& p)
{
    baroPressure = p;
    return 1;
}

int cHead::setResidualPressure(const Pressure& p)
{
    residualPressure = p;
    return 1;
}

int cHead::setName(const std::string& text)
{
    name = text;
    return 1;
}

int cHead::setSerialNumber(const std::string& text)
{
    serialNumber = text;
    return 1;
}

int cHead::setPistonCylinderSerialNumber(const std::string& text)
{
    pistonCylinderSerialNumber = text;
    return 1;
}

// The text is stored as given, but compared with the instrument's number after trimming and
// upper-casing, so " ab12 " matches "AB12". An empty instrument number never matches, even when
// the base number is empty too. The result goes to the uncertainty of each pressure type.
int cHead::setBaseSerialNumber(const std::string& base, const std::string& instrumentSerialNumber)
{
    baseSerialNumber = base;
    const std::string instrument = TrimUpper(instrumentSerialNumber);
    const bool matched = !instrument.empty() && instrument == TrimUpper(base);
    for (cUncertainty& u : uncertainty)
        u.setMatchedBaseAndHead(matched);
    return 1;
}

// The model decides the native type: the 760 and the KLT2600A are absolute, and any other value,
// MODEL_NONE included, gives gauge. The current pressure type is left alone, so call
// setCurrentPressureType afterwards if it has to follow.
int cHead::setModelType(Ui::eModelType model)
{
    modelType = model;
    setNativePressureType(model == Ui::MODEL_LEGACY_760 || model == Ui::MODEL_KLT2600A ? ABSOLUTE : GAUGE);
    return 1;
}

std::string cHead::getModelTypeString(Ui::eModelType model)
{
    switch (model)
    {
    case Ui::MODEL_LEGACY_720: return "720";
    case Ui::MODEL_LEGACY_721: return "721";
    case Ui::MODEL_LEGACY_740: return "740";
    case Ui::MODEL_LEGACY_760: return "760";
    case Ui::MODEL_KLT2600G: return "KLT2600G";
    case Ui::MODEL_KLT2600A: return "KLT2600A";
    default: return "";
    }
}

// ---- Pressure types ------------------------------------------------------------------------------

int cHead::setNativePressureType(PType type)
{
    nativePressureType = type;
    for (cUncertainty& u : uncertainty)
        u.setNativePressureType(type);
    return 1;
}

// A free choice of type needs an absolute base or a barometer. Without either, the head falls back
// to its native type and answers 0 even if that is the type asked for, so 0 does not mean that
// nothing changed. With one of them, a type that HasType rejects returns early and leaves the type
// and the stability state as they were.
int cHead::setCurrentPressureType(PType type)
{
    int answer = 0;
    if (absoluteBase || baroPresent)
    {
        if (!HasType(type))
            return 0;
        currentPressureType = type;
        answer = 1;
    }
    else
    {
        currentPressureType = nativePressureType;
    }
    // Readings gathered under the previous type say nothing about stability under the new one, so
    // the stable state must be earned again.
    readings.ForceUnstable();
    for (cUncertainty& u : uncertainty)
        u.setCurrentPressureType(currentPressureType);
    return answer;
}

// ---- Calibration -----------------------------------------------------------------------------------

int cHead::setKn(PType type, double kn)
{
    (type == GAUGE ? knGauge : knAbsolute) = Pressure(kn, knUnits, DIFFERENTIAL);
    return 1;
}

// The stored value keeps its own unit and is converted on reading. A change of knUnits thus
// changes the number but not the quantity: 0.0999973 bar would read as about 1.45 in psi.
double cHead::getKn(PType type) const
{
    return KnOf(type).get_double(knUnits, DIFFERENTIAL);
}

// Set this before setKn and setRange. setKn takes its bare number in these units, and setRange
// writes the upper limit of the linearity tables in them; neither is redone here.
int cHead::setKnUnits(PressureUnits u)
{
    if (!IsKnUnit(u))
        return 0;
    knUnits = u;
    return 1;
}

int cHead::setLambda(double value)
{
    lambda = value;
    return 1;
}

int cHead::setPistonMassDensity(double value)
{
    pistonMassDensity = value;
    return 1;
}

int cHead::setPistonTC(double value)
{
    pistonTC = value;
    return 1;
}

// The type is used as an array index, so it is checked first, here and in the other per-type
// methods.
int cHead::setCertificate(PType type, const std::string& text)
{
    if (!HasType(type))
        return 0;
    certificate[type] = text;
    return 1;
}

std::string cHead::getCertificate(PType type) const
{
    return HasType(type) ? certificate[type] : std::string();
}

// Blank text clears the date and counts as success, while text that is not a date is refused and
// the old date stays. A valid date is stored in the long form rather than as typed, so dates
// entered in different ways can still compare equal.
int cHead::setDateOfCal(PType type, const std::string& text)
{
    if (!HasType(type))
        return 0;
    cStringCvt date;
    date = text;
    if (date.GetStringTrimmed().empty())
    {
        dateOfCal[type].clear();
        return 1;
    }
    if (!date.IsDate())
        return 0;
    dateOfCal[type] = date.GetDateLong();
    return 1;
}

std::string cHead::getDateOfCal(PType type) const
{
    return HasType(type) ? dateOfCal[type] : std::string();
}

// Call this before loading linearity tables, because both the working and the factory table of
// each type go back to their defaults. A range that is not finite in Kn units or in bar is refused
// before anything is changed.
int cHead::setRange(const Pressure& r)
{
    const double value = r.get_double(knUnits, DIFFERENTIAL);
    const double bar = r.get_double(BAR, DIFFERENTIAL);
    if (!std::isfinite(value) || !std::isfinite(bar))
        return 0;
    range = Pressure(value, knUnits, DIFFERENTIAL);
    // The number of decimals depends on the range, so the units are set again to their present
    // values just to recompute it, for the main display and for each auxiliary field.
    setUnits(units);
    for (unsigned f = 0; f <= Ui::AUX_FIELD_3; ++f)
        setSecondaryUnits(static_cast<Ui::eAuxiliaryField>(f), secondaryUnits[f]);
    for (unsigned t = 0; t < PRESSURE_TYPES; ++t)
    {
        for (cLinearity* table : {&linearity[t], &factoryLinearity[t]})
        {
            table->setRangeMin(0.0);
            // The tables work in Kn units, whereas the uncertainty below takes its range in bar.
            // Mixing up the two numbers would scale one of them wrongly.
            table->setRangeMax(value);
            table->setDefaultAll();
        }
        uncertainty[t].setRange(bar);
    }
    setMaxAbsZeroPressure();
    return 1;
}

// The limit is 1 % of the range but at most 0.1 bar. A 5 bar range gives 0.05 bar; a 100 bar range
// would give 1 bar and is held at 0.1 bar.
void cHead::setMaxAbsZeroPressure()
{
    maxAbsZeroPressure = range * 0.01;
    const Pressure cap(0.1, BAR, ABSOLUTE);
    if (maxAbsZeroPressure > cap)
        maxAbsZeroPressure = cap;
}

// Rebuilt in the present Kn units, so the result follows a setKnUnits made after the range was
// stored.
Pressure cHead::getRange() const
{
    return Pressure(range.get_double(knUnits, DIFFERENTIAL), knUnits, DIFFERENTIAL);
}

int cHead::setNominalUncertainty(PType type, double ppm)
{
    if (!HasType(type))
        return 0;
    return uncertainty[type].setNominalUncertainty(ppm) ? 1 : 0;
}

double cHead::getNominalUncertainty(PType type, bool requireMatched) const
{
    if (!HasType(type))
        return cUncertainty::DEFAULT_NOMINAL_PPM;
    return uncertainty[type].getNominalUncertainty(requireMatched);
}

// The caller gets a reference, so an unknown type must still yield an object. It is one shared
// spare, reset on each such call, and values written into it are lost at the next one; the log
// entry is the sign that this happened.
cUncertainty& cHead::getUncertainty(PType type)
{
    if (HasType(type))
        return uncertainty[type];
    static cUncertainty noUncertainty;
    noUncertainty = cUncertainty();
    log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__, "Access to undefined uncertainty with ptype:%d (%s)\r\n",
                static_cast<int>(type), Pressure::get_pressure_type_string(type));
    return noUncertainty;
}

// Returns the working table only where it applies: a head with native type absolute has its gauge
// and absolute tables, one with native type gauge has gauge alone. In the other cases the caller
// gets the shared identity table, and whatever it writes there never reaches the head.
cLinearity& cHead::getLinearity(PType type)
{
    // The permission for a non-native table lasts for one call. It is taken and cleared before the
    // early return, so a call that ends there uses it up as well.
    const bool allowed = allowNonNativeLinearity;
    allowNonNativeLinearity = false;
    static cLinearity noLinearity;
    if (cOption::bOptions[eOption::DISABLE_HEAD_LINEARITY] || !HasType(type))
        return EmptyTable(noLinearity);
    const bool own = ((type == GAUGE || type == ABSOLUTE) && nativePressureType == ABSOLUTE) ||
                     (type == GAUGE && nativePressureType == GAUGE) || allowed;
    return own ? linearity[type] : EmptyTable(noLinearity);
}

cLinearity& cHead::getFactoryLinearity(PType type)
{
    if (HasType(type))
        return factoryLinearity[type];
    static cLinearity noFactoryLinearity;
    log_fprintf(stdout, PRINT_LOG_WARNING, __FILE__, __LINE__,
                "Access to undefined factory linearity with ptype:%d (%s)\r\n", static_cast<int>(type),
                Pressure::get_pressure_type_string(type));
    return EmptyTable(noFactoryLinearity);
}

// Overwrites a whole table: LINEARITY_FACTORY saves the working table as the factory one, and any
// other value restores the working table from it. It uses the arrays directly, so the native type
// rule of getLinearity does not apply.
int cHead::transferLinearity(PType type, Ui::eLinearityTable to)
{
    if (!HasType(type))
        return 0;
    if (to == Ui::LINEARITY_FACTORY)
        factoryLinearity[type] = linearity[type];
    else
        linearity[type] = factoryLinearity[type];
    return 1;
}

// ---- Motor -------------------------------------------------------------------------------------------

int cHead::setMotorType(Ui::eMotorType type)
{
    // Setting the same type again keeps a limit and speed that were adjusted by hand. A real
    // change to a named type replaces both, so set the type first and the limit and speed after
    // it.
    if (type == motorType)
        return 1;
    motorType = type;
    if (type == Ui::MOTOR_BRUSHED)
    {
        motorLimit = 70;
        motorSpeed = 65;
    }
    else if (type == Ui::MOTOR_BRUSHLESS)
    {
        motorLimit = 325;
        motorSpeed = 95;
    }
    return 1;
}

int cHead::setMotorLimit(unsigned mA)
{
    motorLimit = mA;
    return 1;
}

int cHead::setMotorSpeed(unsigned percent)
{
    motorSpeed = percent;
    return 1;
}

int cHead::setMotorDirection(bool normal)
{
    motorDirection = normal;
    return 1;
}

// ---- Display -------------------------------------------------------------------------------------------

unsigned cHead::GetCalculatedFractionalDigits(PressureUnits u) const
{
    // Both the range and the resolution feed this, which is why setRange and setResolution call
    // setUnits again.
    return cStringCvt::RangeDecimals(range.get_double(u, DIFFERENTIAL), resolution);
}

int cHead::setUnits(PressureUnits u)
{
    if (!Pressure::isValidUnit(u))
        return 0;
    units = u;
    fractionalDigits = GetCalculatedFractionalDigits(u);
    return 1;
}

int cHead::setSecondaryUnits(Ui::eAuxiliaryField field, PressureUnits u)
{
    if (!KnownField(field) || !Pressure::isValidUnit(u))
        return 0;
    secondaryUnits[field] = u;
    secondaryFractionalDigits[field] = GetCalculatedFractionalDigits(u);
    return 1;
}

PressureUnits cHead::getSecondaryUnits(Ui::eAuxiliaryField field) const
{
    return KnownField(field) ? secondaryUnits[field] : INVALID;
}

unsigned cHead::getSecondaryFractionalDigits(Ui::eAuxiliaryField field) const
{
    return KnownField(field) ? secondaryFractionalDigits[field] : 0;
}

int cHead::setResolution(unsigned digits)
{
    if (digits < cUncertainty::MIN_RESOLUTION || digits > cUncertainty::MAX_RESOLUTION)
        return 0;
    resolution = digits;
    setUnits(units);
    for (cUncertainty& u : uncertainty)
        u.setResolution(digits);
    return 1;
}

// Decimals are not set directly but reached by moving the resolution one step at a time, since
// setResolution recomputes them. If each step adds one decimal, going from 3 to 5 takes the
// resolution from 6 to 8. When the resolution meets its limit first, the answer is 0 and the
// resolution stays at that limit, not at its former value.
int cHead::setFractionalDigits(unsigned n)
{
    while (fractionalDigits < n)
    {
        if (resolution >= cUncertainty::MAX_RESOLUTION)
            return 0;
        setResolution(resolution + 1);
    }
    while (fractionalDigits > n)
    {
        if (resolution <= cUncertainty::MIN_RESOLUTION)
            return 0;
        setResolution(resolution - 1);
    }
    return 1;
}

int cHead::setLocalGravityUnits(AccelerationUnits u)
{
    localGravityUnits = u;
    return 1;
}

int cHead::setReferenceLevelHeightUnits(LengthUnits u)
{
    referenceLevelHeightUnits = u;
    return 1;
}

int cHead::setReferenceLevelDensityUnits(DensityUnits u)
{
    referenceLevelDensityUnits = u;
    return 1;
}

int cHead::setReferenceLevelTemperatureUnits(TemperatureUnits u)
{
    referenceLevelTemperatureUnits = u;
    return 1;
}

// ---- Texts ---------------------------------------------------------------------------------------------

std::string cHead::Fixed(double value, unsigned width, unsigned decimals, eSource source) const
{
    // The buffer is shared by the text methods and overwritten on each call. The result is
    // returned as a separate string, so several calls can be joined in one expression.
    textBuffer = value;
    return textBuffer.GetFixedPointString(width, decimals, source);
}

std::string cHead::getFullHeadString()
{
    if (modelType == Ui::MODEL_NONE)
        return "";
    return getModelTypeString() + ": " + getShortHeadString();
}

std::string cHead::getShortHeadString()
{
    if (modelType == Ui::MODEL_NONE)
        return "";
    return serialNumber + ":" + getShortNativeRangeString() + " " + getKnUnitsString();
}

std::string cHead::getShortNativeRangeString()
{
    const double r = range.get_double(knUnits, DIFFERENTIAL);
    // The tolerance lets a value that unit conversion left slightly off, such as 6.999999999,
    // still count as a whole 7.
    auto whole = [](double v) { return std::fabs(v - std::round(v)) <= 1e-9 * std::fmax(1.0, std::fabs(v)); };
    // Uses the fewest decimals that show the range, up to two: 7 gets none, 3.5 gets one because
    // 35 is whole, and 0.35 gets two. A range of 1.234 is shown rounded to two.
    const unsigned decimals = whole(r) ? 0 : (whole(r * 10.0) ? 1 : 2);
    return Fixed(r, 4, decimals, SOURCE_LOCAL);
}

std::string cHead::getRangeString()
{
    return Fixed(range.get_double(units, DIFFERENTIAL), 10, fractionalDigits, SOURCE_LOCAL);
}

std::string cHead::getNativeRangeString(eSource source)
{
    return getNativeRangeString(source, range.get_double(knUnits, DIFFERENTIAL));
}

std::string cHead::getNativeRangeString(eSource source, double value)
{
    return Fixed(value, 10, fractionalDigits, source);
}

std::string cHead::getKnUnitsString() const
{
    return Pressure::get_local_units_string(knUnits);
}

std::string cHead::getKnString(eSource source, PType type)
{
    return Fixed(getKn(type), 8, 7, source);
}

std::string cHead::getLambdaString(eSource source)
{
    return Fixed(lambda, 8, 7, source);
}

std::string cHead::getPistonMassDensityString(eSource source)
{
    return Fixed(pistonMassDensity, 8, 2, source);
}

std::string cHead::getPistonTCString(eSource source)
{
    return Fixed(pistonTC, 8, 6, source);
}

std::string cHead::getPistonCylinderString()
{
    // Kn is that of the current pressure type, so the text can change when the type is switched
    // even though the calibration has not.
    return Fixed(getKn(currentPressureType), 5, 4, SOURCE_LOCAL) + " " + Fixed(lambda, 5, 4, SOURCE_LOCAL) + " " +
           Fixed(pistonMassDensity, 5, 0, SOURCE_LOCAL) + " " + Fixed(pistonTC, 6, 6, SOURCE_LOCAL);
}

std::string cHead::getResolutionString() const
{
    return std::to_string(resolution);
}

std::string cHead::getFractionalDigitsString() const
{
    return std::to_string(fractionalDigits);
}

std::string cHead::getMotorTypeString() const
{
    switch (motorType)
    {
    case Ui::MOTOR_BRUSHED: return "Brushed";
    case Ui::MOTOR_BRUSHLESS: return "Brushless";
    default: return "";
    }
}

std::string cHead::getMotorLimitShortString() const
{
    return std::to_string(motorLimit);
}

std::string cHead::getMotorLimitString() const
{
    return std::to_string(motorLimit) + " mA";
}

std::string cHead::getMotorSpeedShortString() const
{
    return std::to_string(motorSpeed);
}

std::string cHead::getMotorSpeedString() const
{
    return std::to_string(motorSpeed) + "%";
}

std::string cHead::getMotorDirectionString() const
{
    return motorDirection ? "Normal" : "Reverse";
}

void cHead::printHeadContents()
{
    auto line = [](const char* key, const std::string& value) {
        // The value goes in as an argument, not as part of the format, so a percent sign in a name
        // or serial number is printed as it is.
        log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "%s: %s", key, value.c_str());
    };
    line("File", fileName);
    line("Name", name);
    line("Model", getModelTypeString());
    line("SN", serialNumber);
    line("PSN", pistonCylinderSerialNumber);
    line("Base SN", baseSerialNumber);
    line("Range", getNativeRangeString(SOURCE_SYSTEM));
    line("Kn Units", getKnUnitsString());
    line("Kn Abs", getKnString(SOURCE_SYSTEM, ABSOLUTE));
    line("Kn Gauge", getKnString(SOURCE_SYSTEM, GAUGE));
    line("Lambda", getLambdaString(SOURCE_SYSTEM));
    line("Piston Mass Density", getPistonMassDensityString(SOURCE_SYSTEM));
    line("Piston TC", getPistonTCString(SOURCE_SYSTEM));
    line("Pressure Type", Pressure::get_pressure_type_string(nativePressureType));
    line("Motor Type", getMotorTypeString());
    line("Motor Limit", getMotorLimitShortString());
    line("Motor Speed", getMotorSpeedShortString());
}

// ---- Comparison ----------------------------------------------------------------------------------------

bool cHead::operator==(const cHead& other) const
{
    // The comparison goes on after the first mismatch so that the log names each differing field.
    // Display units, resolution and measured pressures take no part in it.
    bool same = true;
    auto check = [&same](bool equal, const char* field) {
        if (!equal)
        {
            log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "head differs in %s", field);
            same = false;
        }
    };
    check(name == other.name, "name");
    check(modelType == other.modelType, "model");
    check(serialNumber == other.serialNumber, "serial number");
    check(pistonCylinderSerialNumber == other.pistonCylinderSerialNumber, "piston serial number");
    check(baseSerialNumber == other.baseSerialNumber, "base serial number");
    check(range == other.range, "range");
    check(knAbsolute == other.knAbsolute, "Kn absolute");
    check(knGauge == other.knGauge, "Kn gauge");
    check(knUnits == other.knUnits, "Kn units");
    // This and the next two allow a small absolute difference, so densities of 7920.0 and
    // 7920.0005 are equal. getDifferences compares the same fields exactly and can list a row for
    // heads that are equal here. A NaN fails the test even against itself.
    check(std::fabs(lambda - other.lambda) <= 1e-8, "lambda");
    check(std::fabs(pistonMassDensity - other.pistonMassDensity) <= 0.001, "piston mass density");
    check(std::fabs(pistonTC - other.pistonTC) <= 1e-7, "piston TC");
    check(certificate == other.certificate, "certificate");
    check(dateOfCal == other.dateOfCal, "date of calibration");
    check(motorType == other.motorType, "motor type");
    check(motorLimit == other.motorLimit, "motor limit");
    check(motorSpeed == other.motorSpeed, "motor speed");
    check(nativePressureType == other.nativePressureType, "pressure type");
    for (PType t : {GAUGE, ABSOLUTE})
    {
        // The arrays are read directly, so neither the option that disables linearity nor the
        // native type rule can hide a difference, as they can in getDifferences.
        check(linearity[t] == other.linearity[t], "linearity");
        check(factoryLinearity[t] == other.factoryLinearity[t], "factory linearity");
        check(uncertainty[t] == other.uncertainty[t], "uncertainty");
    }
    return same;
}

// Builds the rows in a fixed order, each with both values as display text, and logs them at the
// end. It calls getLinearity on both heads, which uses up a pending permission for a non-native
// table on either.
std::vector<cHead::sDifference> cHead::getDifferences(cHead& other)
{
    std::vector<sDifference> rows;
    auto add = [&rows](const char* field, const std::string& mine, const std::string& theirs) {
        rows.push_back({field, Trim(mine), Trim(theirs)});
    };
    auto text = [&](const char* field, const std::string& mine, const std::string& theirs) {
        // The raw texts are compared but add() trims them, so a difference in outer spaces alone
        // gives a row whose two sides look alike.
        if (mine != theirs)
            add(field, mine, theirs);
    };
    text("Name", name, other.name);
    text("SN", serialNumber, other.serialNumber);
    text("PSN", pistonCylinderSerialNumber, other.pistonCylinderSerialNumber);
    text("Base SN", baseSerialNumber, other.baseSerialNumber);
    if (modelType != other.modelType)
        add("Model", getModelTypeString(), other.getModelTypeString());
    const double mine = range.get_double(BAR, nativePressureType);
    const double theirs = other.range.get_double(BAR, nativePressureType);
    // The tolerance is relative to the smaller range: 100 and 100.0000005 bar differ by 5e-7,
    // within the allowed 1e-6, and give no row. The test is written as a negated <= so that a NaN
    // on either side counts as a difference.
    if (!(std::fabs(mine - theirs) <= std::fmin(std::fabs(mine), std::fabs(theirs)) * 1e-8))
        add("Range", getRangeString(), other.getRangeString());
    if (knAbsolute != other.knAbsolute)
        add("Kn Abs", getKnString(SOURCE_LOCAL, ABSOLUTE), other.getKnString(SOURCE_LOCAL, ABSOLUTE));
    if (knGauge != other.knGauge)
        add("Kn Gauge", getKnString(SOURCE_LOCAL, GAUGE), other.getKnString(SOURCE_LOCAL, GAUGE));
    if (knUnits != other.knUnits)
        add("Kn Units", getKnUnitsString(), other.getKnUnitsString());
    if (lambda != other.lambda)
        add("Lambda", getLambdaString(SOURCE_LOCAL), other.getLambdaString(SOURCE_LOCAL));
    if (pistonMassDensity != other.pistonMassDensity)
        add("Piston Mass Density", getPistonMassDensityString(SOURCE_LOCAL),
            other.getPistonMassDensityString(SOURCE_LOCAL));
    if (pistonTC != other.pistonTC)
        add("Piston TC", getPistonTCString(SOURCE_LOCAL), other.getPistonTCString(SOURCE_LOCAL));
    // Both name lists are indexed by the pressure type number, so their order must match that
    // numbering and they need an entry for each of the PRESSURE_TYPES.
    const char* certificateRows[] = {"Gauge Certificate", "Abs Certificate", "BiDirectional Certificate"};
    const char* dateRows[] = {"Gauge DOC", "Abs DOC", "BiDirectional DOC"};
    for (unsigned t = 0; t < PRESSURE_TYPES; ++t)
        text(certificateRows[t], certificate[t], other.certificate[t]);
    for (unsigned t = 0; t < PRESSURE_TYPES; ++t)
        text(dateRows[t], dateOfCal[t], other.dateOfCal[t]);
    if (motorType != other.motorType)
        add("Motor Type", getMotorTypeString(), other.getMotorTypeString());
    if (motorLimit != other.motorLimit)
        add("Motor Limit", getMotorLimitShortString(), other.getMotorLimitShortString());
    if (motorSpeed != other.motorSpeed)
        add("Motor Speed", getMotorSpeedShortString(), other.getMotorSpeedShortString());
    if (nativePressureType != other.nativePressureType)
        add("Pressure Type", Pressure::get_pressure_type_string(nativePressureType),
            Pressure::get_pressure_type_string(other.nativePressureType));
    // A table has no short text form, so the row carries its name and two empty values. If both
    // heads fall back to the identity table, the two references are to the same object and no row
    // appears.
    if (getLinearity(GAUGE) != other.getLinearity(GAUGE))
        add("Gauge Linearity", "", "");
    if (getFactoryLinearity(GAUGE) != other.getFactoryLinearity(GAUGE))
        add("Factory Gauge Linearity", "", "");
    // Whether absolute rows are listed depends on this head's base alone, so swapping the two
    // heads can change the result.
    if (absoluteBase)
    {
        if (getLinearity(ABSOLUTE) != other.getLinearity(ABSOLUTE))
            add("Absolute Linearity", "", "");
        if (getFactoryLinearity(ABSOLUTE) != other.getFactoryLinearity(ABSOLUTE))
            add("Factory Absolute Linearity", "", "");
    }
    auto nominal = [](const cUncertainty& u) {
        // Six significant digits as %g gives them, whatever the locale.
        char text[32];
        // Six significant digits with sign and exponent fit easily in 32 characters, so the
        // conversion cannot run out of room. to_chars writes no terminating zero, which is why the
        // string is built from the start and end pointers.
        const auto end = std::to_chars(text, text + sizeof text, u.getNominalUncertainty(false),
                                       std::chars_format::general, 6);
        return std::string(text, end.ptr);
    };
    if (uncertainty[GAUGE] != other.uncertainty[GAUGE])
        add("Gauge Uncertainty", nominal(uncertainty[GAUGE]), nominal(other.uncertainty[GAUGE]));
    if (absoluteBase && uncertainty[ABSOLUTE] != other.uncertainty[ABSOLUTE])
        add("Absolute Uncertainty", nominal(uncertainty[ABSOLUTE]), nominal(other.uncertainty[ABSOLUTE]));
    for (const sDifference& row : rows)
        log_fprintf(stdout, PRINT_LOG_INFO, __FILE__, __LINE__, "%s: %s | %s", row.name.c_str(), row.mine.c_str(),
                    row.theirs.c_str());
    return rows;
}
