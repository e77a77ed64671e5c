// The ambient pressure, temperature and humidity sensors against the simulated environmental
// module.
#include "instrument/modules/sensor/emm-sensors.h"
#include "tests/modules/sensor/emm-fixture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// NaN stands in for a missing value in the limit and tolerance tables. Comparisons such as
// less-than or greater-than with NaN are false, so a range check has to be written in a form that
// refuses it.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Selects the sensor in the case tables, so that one loop can run the same steps on all three
// kinds.
enum eKind
{
    BARO,
    TEMP,
    HUMIDITY
};

const char* Name(eKind k)
{
    return k == BARO ? "pressure" : k == TEMP ? "temperature" : "humidity";
}

// Builds a new, unconnected sensor on the port and module address that the fixture's simulated
// module answers. Callers get the base class, so a case that needs a sensor's own methods must
// cast to the type matching its kind.
std::unique_ptr<cEnvironmentalSensor> Make(eKind k)
{
    if (k == BARO)
        return std::make_unique<cEMMBaro>(COMM_USB_1, '1');
    if (k == TEMP)
        return std::make_unique<cEMMTemp>(COMM_USB_1, '1');
    // Whatever is neither BARO nor TEMP ends here, so a new kind needs its own branch above.
    return std::make_unique<cEMMHumidity>(COMM_USB_1, '1');
}

class AmbientSensors : public EnvironmentalModule
{
protected:
    template <typename T>
    std::unique_ptr<T> Initialised()
    {
        auto sensor = std::make_unique<T>(COMM_USB_1, '1');
        EXPECT_TRUE(sensor->connect());
        EXPECT_TRUE(sensor->initialize());
        sensor->SetFilterLevel(FILTER_OFF);
        return sensor;
    }
    // Connects before initialising, the order the tests keep throughout. The checks are EXPECT
    // because the fatal ASSERT macros can only be used in functions returning void; a failed step
    // is reported and the sensor is still returned.
    std::unique_ptr<cEnvironmentalSensor> Initialised(eKind k)
    {
        auto sensor = Make(k);
        EXPECT_TRUE(sensor->connect());
        EXPECT_TRUE(sensor->initialize());
        return sensor;
    }
    // Sets the version in both identities, because the pressure sensor identifies itself with
    // MSID? and the other two with ID?. Call it before connect, which reads the identity.
    static void SetVersion(const std::string& version)
    {
        module->SetModuleIdentity("TOVRAK,EMM,1000123," + version);
        module->SetBoardIdentity("TOVRAK,SENSOR BOARD,2000456," + version);
    }
};
} // namespace

TEST_F(AmbientSensors, PresenceFollowsEachSensorsFieldOfTheEnvironmentalAnswer)
{
    // Zero counts as absent for each kind, while a temperature of -5.0 is present, so the rule is
    // not simply "above zero". The upper temperature cases lie close together: 119.5 is present
    // and 120.0 is not.
    struct
    {
        eKind kind;
        double value;
        bool present;
    } const cases[] = {
        {BARO, 0.95, true}, {BARO, 1.79, false},    {BARO, 0.0, false},  {BARO, -0.1, false},
        {TEMP, -5.0, true}, {TEMP, 0.0, false},     {TEMP, 120.0, false}, {TEMP, 119.5, true},
        {HUMIDITY, 0.1, true}, {HUMIDITY, 0.0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(Name(c.kind)) + " " + std::to_string(c.value));
        // The conditional yields the field itself, not a copy, so the assignment changes just the
        // reading that belongs to the kind under test.
        sSimEnvReadings r;
        // The other fields are present throughout; only the sensor's own counts.
        (c.kind == BARO ? r.ambientPressure : c.kind == TEMP ? r.ambientTemp : r.humidity) = c.value;
        module->SetReadings(r);
        auto sensor = Make(c.kind);
        // Connect sends two queries, the identity and then the environmental readings, and sends
        // both even when the sensor turns out to be absent. That is why the identity below is also
        // expected in the absent cases.
        const tWire wire = Wire([&] { EXPECT_EQ(sensor->connect(), c.present); });
        EXPECT_EQ(wire, (tWire{c.kind == BARO ? "MSID?" : "ID?", "ENV?"}));
        EXPECT_EQ(sensor->getID(), c.kind == BARO ? "TOVRAK,EMM,1000123,V1.08" : "TOVRAK,SENSOR BOARD,2000456,V2.01");
    }
}

TEST_F(AmbientSensors, DateAndCertificateOnlyFromFirmware108)
{
    // The last version has no leading V and must still be recognised as recent, so the comparison
    // cannot depend on that letter.
    for (const char* version : {"V1.07", "V1.08", "2.01"})
        for (eKind kind : {BARO, TEMP, HUMIDITY})
        {
            SCOPED_TRACE(std::string(Name(kind)) + " " + version);
            SetVersion(version);
            auto sensor = Make(kind);
            ASSERT_TRUE(sensor->connect());
            const tWire wire = Wire([&] { EXPECT_TRUE(sensor->initialize()); });
            const bool recent = std::string(version) != "V1.07";
            // Goes through the whole feature range, so a feature switched on by mistake fails as
            // well as a missing one. FEATURE_MODULE_PROTOCOL is expected with the old firmware
            // too.
            for (unsigned f = 0; f < SENSOR_FEATURE_COUNT; ++f)
                EXPECT_EQ(sensor->HasFeature(f),
                          f == FEATURE_MODULE_PROTOCOL || (recent && (f == FEATURE_DATE_OF_CAL || f == FEATURE_CERTIFICATE)))
                    << f;
            // The count compares whole commands, so the sensor's own query, such as BADC?, does
            // not match. Just the module's date query is counted: once for recent firmware, not at
            // all for V1.07.
            EXPECT_EQ(std::count(wire.begin(), wire.end(), "DC?"), recent ? 1 : 0);
            // Environmental sensors never read the module's certificate with the base query.
            EXPECT_EQ(std::count(wire.begin(), wire.end(), "DKD?"), 0);
            // The limit is a fraction of the range width: 0.05 of the 0.7 bar between 0.5 and 1.2
            // gives 0.035 bar, and 0.05 of 100 % gives 5 %. The calibration cases further down
            // rely on these figures.
            EXPECT_EQ(sensor->GetRangeCalibrationLimit(), 0.05);
        }
}

TEST_F(AmbientSensors, InitialiseReadsEachSensorsOwnData)
{
    // The numbers and texts differ between sensors and between fields, so a value read with the
    // wrong prefix or stored in the wrong place shows up.
    sSimEnvMemory m;
    m.sensor[SIM_ENV_PRESSURE] = {0.002, 1.001, -0.003, 0.998, "BA-1", "010226", "CERT*B"};
    m.sensor[SIM_ENV_TEMP] = {0.5, 1.002, -0.25, 0.997, "TA-1", "020226", "CERT*T"};
    m.sensor[SIM_ENV_HUMIDITY] = {1.5, 1.003, -2.0, 0.996, "RH-1", "030226", "CERT*H"};
    module->SetMemory(m);
    struct
    {
        eKind kind;
        const char* prefix;
        sSimEnvCalibration data;
        double rangeMin, rangeMax;
    } const cases[] = {
        {BARO, "BA", m.sensor[SIM_ENV_PRESSURE], 0.5, 1.2},
        {TEMP, "TA", m.sensor[SIM_ENV_TEMP], 0.0, 50.0},
        {HUMIDITY, "RH", m.sensor[SIM_ENV_HUMIDITY], 0.0, 100.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Name(c.kind));
        auto sensor = Make(c.kind);
        ASSERT_TRUE(sensor->connect());
        const std::string p = c.prefix;
        // The module's general queries come first, then the sensor's own with its prefix. ZI and
        // SI fetch the factory zero and span, ZC and SC the user ones; comparing the vectors fixes
        // the order too.
        EXPECT_EQ(Wire([&] { EXPECT_TRUE(sensor->initialize()); }),
                  (tWire{":{", "DC?", "OC?", p + "ZI?", p + "SI?", p + "ZC?", p + "SC?", p + "SN?", p + "DC?", p + "DKD?"}));
        EXPECT_EQ(sensor->GetFactoryZero(), c.data.factoryZero);
        EXPECT_EQ(sensor->GetFactorySpan(), c.data.factorySpan);
        EXPECT_EQ(sensor->GetZero(), c.data.userZero);
        EXPECT_EQ(sensor->GetSpan(), c.data.userSpan);
        EXPECT_EQ(sensor->GetSerialNumber(), c.data.serialNumber);
        EXPECT_EQ(sensor->getDateOfCal(), c.data.dateOfCal);
        // An asterisk takes the place of a space in the certificate on the wire: CERT*B is read
        // back as "CERT B". The expected text is built by replacing the character at index 4.
        EXPECT_EQ(sensor->GetCertificate(), c.data.certificate.substr(0, 4) + " " + c.data.certificate.substr(5));
        EXPECT_EQ(sensor->GetRangeMin(), c.rangeMin);
        EXPECT_EQ(sensor->GetRangeMax(), c.rangeMax);
    }
}

TEST_F(AmbientSensors, AnUnansweredQueryKeepsItsValueAndFailsTheTransfer)
{
    struct
    {
        eKind kind;
        const char* query;
        // Reads the one value that the silent query should have delivered: ZC maps to the user
        // zero, SI to the factory span and ZI to the factory zero.
        std::function<double(cSensor&)> value;
    } const cases[] = {
        {BARO, "BAZC?", [](cSensor& s) { return s.GetZero(); }},
        {TEMP, "TASI?", [](cSensor& s) { return s.GetFactorySpan(); }},
        {HUMIDITY, "RHZI?", [](cSensor& s) { return s.GetFactoryZero(); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.query);
        // The module is shared by the cases, so the changed memory and the fault left by the
        // previous one must go before a new sensor is initialised.
        module->SetMemory(sSimEnvMemory());
        module->SetSensorFaults(sSimSensorFaults());
        auto sensor = Initialised(c.kind);
        const double before = c.value(*sensor);
        sSimEnvMemory changed;
        // Each sensor's memory now differs from what was loaded, so an unchanged value can only
        // mean that it was not overwritten.
        for (auto& s : changed.sensor)
            s = {0.01, 1.02, 0.03, 0.98, "X", "010126", "Y"};
        module->SetMemory(changed);
        SetSensorFault([&](sSimSensorFaults& f) { f.unansweredQuery = c.query; });
        EXPECT_FALSE(sensor->LoadAll());
        EXPECT_EQ(c.value(*sensor), before);
        // The serial number is queried after each of the three silent queries, so the new "X"
        // shows that the load carries on after a failure and still reports false at the end.
        EXPECT_EQ(sensor->GetSerialNumber(), "X");
    }
}

TEST_F(AmbientSensors, CalibratedLimits)
{
    // Both ends of a range are accepted: 0.01 to 0.4 bar and 5 to 50 %. Units are converted first,
    // so 500 mbar is refused as 0.5 bar. A temperature limit is a difference: 18 °F is 18 / 1.8 =
    // 10 °C and is taken, whereas as a reading it would be below zero Celsius. The sensors are
    // temporaries and need no connection.
    struct
    {
        const char* name;
        std::function<bool()> set;
        bool taken;
    } const cases[] = {
        {"0.01 bar", [] { return cEMMBaro(COMM_USB_1, '1').setCalibratedLimit(Pressure(0.01, BAR, BAROMETER)); }, true},
        {"0.4 bar", [] { return cEMMBaro(COMM_USB_1, '1').setCalibratedLimit(Pressure(0.4, BAR, BAROMETER)); }, true},
        {"20 mbar", [] { return cEMMBaro(COMM_USB_1, '1').setCalibratedLimit(Pressure(20.0, MBAR, BAROMETER)); }, true},
        {"0.009 bar", [] { return cEMMBaro(COMM_USB_1, '1').setCalibratedLimit(Pressure(0.009, BAR, BAROMETER)); }, false},
        {"0.401 bar", [] { return cEMMBaro(COMM_USB_1, '1').setCalibratedLimit(Pressure(0.401, BAR, BAROMETER)); }, false},
        {"500 mbar", [] { return cEMMBaro(COMM_USB_1, '1').setCalibratedLimit(Pressure(500.0, MBAR, BAROMETER)); }, false},
        {"no pressure", [] { return cEMMBaro(COMM_USB_1, '1').setCalibratedLimit(Pressure()); }, false},
        {"10 °C", [] { return cEMMTemp(COMM_USB_1, '1').setCalibratedLimit(Temperature(10.0, DEG_C)); }, true},
        {"11 °C", [] { return cEMMTemp(COMM_USB_1, '1').setCalibratedLimit(Temperature(11.0, DEG_C)); }, false},
        {"18 °F", [] { return cEMMTemp(COMM_USB_1, '1').setCalibratedLimit(Temperature(18.0, DEG_F)); }, true},
        {"0.9 °C", [] { return cEMMTemp(COMM_USB_1, '1').setCalibratedLimit(Temperature(0.9, DEG_C)); }, false},
        {"5 %", [] { return cEMMHumidity(COMM_USB_1, '1').setCalibratedLimit(5.0); }, true},
        {"50 %", [] { return cEMMHumidity(COMM_USB_1, '1').setCalibratedLimit(50.0); }, true},
        {"4.9 %", [] { return cEMMHumidity(COMM_USB_1, '1').setCalibratedLimit(4.9); }, false},
        {"50.1 %", [] { return cEMMHumidity(COMM_USB_1, '1').setCalibratedLimit(50.1); }, false},
        {"no humidity", [] { return cEMMHumidity(COMM_USB_1, '1').setCalibratedLimit(NaN); }, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.set(), c.taken) << c.name;

    // A refused limit keeps the one before.
    cEMMBaro baro(COMM_USB_1, '1');
    ASSERT_TRUE(baro.setCalibratedLimit(Pressure(20.0, MBAR, BAROMETER)));
    ASSERT_FALSE(baro.setCalibratedLimit(Pressure(0.5, BAR, BAROMETER)));
    // The limit was set as 20 mbar and is read in bar, hence the comparison that tolerates
    // conversion rounding.
    EXPECT_DOUBLE_EQ(baro.getCalibratedLimit().get_double(BAR), 0.02);
}

TEST_F(AmbientSensors, ToleranceAgainstTheReferenceOfEachCalibration)
{
    cEMMHumidity rh(COMM_USB_1, '1');
    rh.SetFilterLevel(FILTER_OFF);
    struct
    {
        double reading;
        // With the zero reference at 0 %, the default limit of 5 % is inclusive on both sides, and
        // a missing reading is never within tolerance.
        bool within;
    } const humidity[] = {{5.0, true}, {5.1, false}, {-5.0, true}, {NaN, false}};
    for (const auto& c : humidity)
    {
        rh.setReading(c.reading);
        EXPECT_EQ(rh.isWithinTolerance(LOADCELL_CAL_ZERO), c.within) << c.reading;
    }

    // Before the first calibration the references are 0 °C and 0 bar: out of tolerance.
    cEMMTemp temp(COMM_USB_1, '1');
    temp.SetFilterLevel(FILTER_OFF);
    temp.setReading(Temperature(22.5, DEG_C));
    EXPECT_FALSE(temp.isWithinTolerance(LOADCELL_CAL_ZERO));
    // Without a value, the current reading becomes the reference of this calibration alone. The
    // next reading, 23.4, is 0.9 °C from 22.5 and passes for zero, while the span reference is
    // still 0 °C and fails.
    temp.setCalibrated(LOADCELL_CAL_ZERO);
    temp.setReading(Temperature(23.4, DEG_C));
    EXPECT_TRUE(temp.isWithinTolerance(LOADCELL_CAL_ZERO));
    EXPECT_FALSE(temp.isWithinTolerance(LOADCELL_CAL_SPAN));
    temp.setReading(Temperature(NaN, DEG_C));
    EXPECT_FALSE(temp.isWithinTolerance(LOADCELL_CAL_ZERO));

    cEMMBaro baro(COMM_USB_1, '1');
    baro.SetFilterLevel(FILTER_OFF);
    EXPECT_FALSE(baro.isWithinTolerance(LOADCELL_CAL_SPAN));
    // No reading has been set yet, so the reference is the sensor's initial 1013.25 mbar. It is
    // taken in bar and must still hold after the change to mbar below.
    baro.setCalibrated(LOADCELL_CAL_SPAN);
    ASSERT_TRUE(baro.setUnits(MBAR));
    baro.setReading(Pressure(1018.25, MBAR, ABSOLUTE)); // 5 mbar above
    EXPECT_TRUE(baro.isWithinTolerance(LOADCELL_CAL_SPAN));
    baro.setReading(Pressure(1002.25, MBAR, ABSOLUTE)); // 11 mbar below
    EXPECT_FALSE(baro.isWithinTolerance(LOADCELL_CAL_SPAN));
    // An explicit value replaces the current reading as reference: 1002.25 mbar is 2.25 mbar above
    // 1.0 bar, so the reading that just failed for span passes for zero.
    baro.setCalibrated(LOADCELL_CAL_ZERO, Pressure(1.0, BAR, BAROMETER));
    EXPECT_TRUE(baro.isWithinTolerance(LOADCELL_CAL_ZERO));
    baro.setReading(Pressure());
    EXPECT_FALSE(baro.isWithinTolerance(LOADCELL_CAL_ZERO));
}

TEST_F(AmbientSensors, TransfersToTheModuleInEachSensorsOrder)
{
    // Saving sends the module's general data first, closed by its own MSSAVE, then the sensor's
    // block with a second MSSAVE. The base part is the same for the three kinds.
    const tWire base = {"DC 030917", "DKD no*cert", "SN 0000000", "SPD 0", "MSSAVE"};
    struct
    {
        eKind kind;
        // The orders differ: pressure and temperature send both zeros before both spans, humidity
        // sends the user pair and then the factory pair.
        tWire own;
    } const cases[] = {
        {BARO,
         {"BAZC 0.0000000e+00", "BAZI 0.0000000e+00", "BASC 1.0000000e+00", "BASI 1.0000000e+00", "BADC 030917",
          "BADKD no*cert", "MSSAVE"}},
        {TEMP,
         {"TAZC 0.0000000e+00", "TAZI 0.0000000e+00", "TASC 1.0000000e+00", "TASI 1.0000000e+00", "TADC 030917",
          "TADKD no*cert", "MSSAVE"}},
        {HUMIDITY,
         {"RHZC 0.0000000e+00", "RHSC 1.0000000e+00", "RHZI 0.0000000e+00", "RHSI 1.0000000e+00", "RHDC 030917",
          "RHDKD no*cert", "MSSAVE"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Name(c.kind));
        auto sensor = Initialised(c.kind);
        tWire expected = base;
        expected.insert(expected.end(), c.own.begin(), c.own.end());
        EXPECT_EQ(Wire([&] { EXPECT_TRUE(sensor->SaveAll()); }), expected);
        // No linearity table in these sensors.
        EXPECT_EQ(Wire([&] {
                      // Both calls must refuse without sending anything, which the empty wire
                      // confirms.
                      EXPECT_FALSE(sensor->SaveLinearity(Ui::LINEARITY_CUSTOMER));
                      EXPECT_FALSE(sensor->SaveLinearity(Ui::LINEARITY_FACTORY));
                  }),
                  tWire());
    }
}

TEST_F(AmbientSensors, RestoringTheFactoryCalibration)
{
    struct
    {
        eKind kind;
        // Two zero and span pairs are expected before the date, the certificate and one MSSAVE.
        // For temperature the second pair is ZI and SI; for pressure and humidity ZC and SC come
        // twice. The module's general block is not sent.
        tWire wire;
    } const cases[] = {
        {BARO,
         {"BAZC 0.0000000e+00", "BASC 1.0000000e+00", "BAZC 0.0000000e+00", "BASC 1.0000000e+00", "BADC 030917",
          "BADKD no*cert", "MSSAVE"}},
        {TEMP,
         {"TAZC 0.0000000e+00", "TASC 1.0000000e+00", "TAZI 0.0000000e+00", "TASI 1.0000000e+00", "TADC 030917",
          "TADKD no*cert", "MSSAVE"}},
        {HUMIDITY,
         {"RHZC 0.0000000e+00", "RHSC 1.0000000e+00", "RHZC 0.0000000e+00", "RHSC 1.0000000e+00", "RHDC 030917",
          "RHDKD no*cert", "MSSAVE"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Name(c.kind));
        auto sensor = Initialised(c.kind);
        EXPECT_EQ(Wire([&] { EXPECT_TRUE(sensor->RestoreFactoryCal()); }), c.wire);
    }
}

TEST_F(AmbientSensors, ZeroSpanAndTwoPointCalibrationsSendTheirValue)
{
    // An empty wire means the value was refused before anything was sent. The sent zeros are in
    // bar, °C or %, whatever units the sensor is set to.
    struct
    {
        const char* name;
        eKind kind;
        std::function<bool(cEnvironmentalSensor&)> action;
        bool result;
        tWire wire;
    } const cases[] = {
        // 0.5 to 1.2 bar: zeros up to ±0.035 bar.
        {"pressure zero", BARO, [](cEnvironmentalSensor& s) { return s.SetZeroAbsolute(0.01); }, true,
         {"BAZC 1.0000000e-02"}},
        {"pressure zero beyond", BARO, [](cEnvironmentalSensor& s) { return s.SetZeroAbsolute(0.04); }, false, {}},
        {"pressure two points in mbar", BARO,
         [](cEnvironmentalSensor& s) {
             // The cast is valid only because this case's kind is BARO, for which Make builds a
             // cEMMBaro. Kind and cast must be changed together.
             auto& baro = static_cast<cEMMBaro&>(s);
             baro.setUnits(MBAR);
             // The arguments are true value and reading for each point. The readings are 10 mbar
             // low at both points, so the zero is +0.01 bar and the span (1110 - 910) / (1100 -
             // 900) = 1.
             return baro.TwoPointCal(910.0, 900.0, 1110.0, 1100.0);
         },
         true, {"BAZC 1.0000000e-02", "BASC 1.0000000e+00"}},
        {"temperature span", TEMP, [](cEnvironmentalSensor& s) { return s.SetSpanAbsolute(1.04); }, true,
         {"TASC 1.0400000e+00"}},
        {"temperature two points in °F", TEMP,
         [](cEnvironmentalSensor& s) {
             auto& temp = static_cast<cEMMTemp&>(s);
             temp.setUnits(DEG_F);
             // In °C the points are 10 read as 10 and 40.4 read as 40. The span is 30.4 / 30 =
             // 1.0133333, and the zero is added after the span: 10 - 1.0133333 * 10 = -0.1333333.
             return temp.TwoPointCal(50.0, 50.0, 104.72, 104.0);
         },
         true, {"TAZC -1.3333333e-01", "TASC 1.0133333e+00"}},
        // 0 to 100 %: zeros up to ±5 %.
        {"humidity zero from the reading", HUMIDITY,
         [](cEnvironmentalSensor& s) {
             // The zero is the target minus the reading, 50 - 48 = 2 %, inside the ±5 % allowed.
             // The command is expected twice.
             static_cast<cEMMHumidity&>(s).setReading(48.0);
             return s.SetZero(50.0);
         },
         true, {"RHZC 2.0000000e+00", "RHZC 2.0000000e+00"}},
        {"humidity two points", HUMIDITY, [](cEnvironmentalSensor& s) { return s.TwoPointCal(20.0, 21.0, 80.0, 81.0); },
         true, {"RHZC -1.0000000e+00", "RHSC 1.0000000e+00"}},
        {"humidity factory span", HUMIDITY, [](cEnvironmentalSensor& s) { return s.SetFactorySpanAbsolute(1.1); }, true,
         {"RHSI 1.1000000e+00"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Initialising loads the module's memory, so a zero or span written by the previous case
        // would otherwise carry over into this one.
        module->SetMemory(sSimEnvMemory());
        auto sensor = Initialised(c.kind);
        sensor->SetFilterLevel(FILTER_OFF);
        // Starts as the opposite of the expected result, so the check below fails unless the
        // action really delivers its own.
        bool result = !c.result;
        EXPECT_EQ(Wire([&] { result = c.action(*sensor); }), c.wire);
        EXPECT_EQ(result, c.result);
    }
}

TEST_F(AmbientSensors, DisplayTextsUnitsAndResolution)
{
    cEMMBaro baro(COMM_USB_1, '1');
    EXPECT_EQ(baro.GetResolution(), 7u);
    // These numbers are refused as pressure units, and the check after the loop shows that a
    // refusal leaves the units at BAR.
    for (int u : {0, 36, 44})
        EXPECT_FALSE(baro.setUnits(static_cast<PressureUnits>(u))) << u;
    EXPECT_EQ(baro.getUnits(), BAR);
    ASSERT_TRUE(baro.setUnits(MBAR));
    EXPECT_EQ(baro.getPressureString(), "1013.250");
    ASSERT_TRUE(baro.setUnits(PSI));
    EXPECT_EQ(baro.getPressureString(), "14.69595");
    // Resolution counts digits: seven give 1013.250, six give 1013.25. The text keeps its width of
    // eight, so a leading space replaces the dropped digit.
    ASSERT_TRUE(baro.SetResolution(6));
    ASSERT_TRUE(baro.setUnits(MBAR));
    EXPECT_EQ(baro.getPressureString(), " 1013.25");
    EXPECT_EQ(baro.GetRangeMaxPressure().get_type(), GAUGE);

    cEMMTemp temp(COMM_USB_1, '1');
    cEMMHumidity rh(COMM_USB_1, '1');
    EXPECT_FALSE(temp.SetResolution(6));
    EXPECT_FALSE(rh.SetResolution(6));
    EXPECT_EQ(temp.GetResolution(), 4u);
    EXPECT_EQ(rh.GetResolution(), 4u);
    EXPECT_FALSE(temp.setUnits(TEMPERATURE_INVALID));
    EXPECT_FALSE(temp.setUnits(static_cast<TemperatureUnits>(5)));
    ASSERT_TRUE(temp.setUnits(KELVIN));
    // The decimal point is set separately from the fixed resolution of 4. The initial 25 °C is
    // 298.15 K, padded on the left to eight characters.
    temp.SetDecimalPoint(2);
    EXPECT_EQ(temp.getTemperatureString(), "  298.15");
    rh.SetDecimalPoint(2);
    EXPECT_EQ(rh.getHumidityString(), "   50.00");
}

TEST_F(AmbientSensors, GarbledAnswersChangeNothing)
{
    struct
    {
        const char* name;
        // One fault per case, the other fields left at their defaults, so a failure points to a
        // single kind of garbling.
        sSimFaults faults;
    } cases[3];
    cases[0].name = "wrong echo";
    cases[0].faults.wrongEcho = true;
    cases[1].name = "wrong address";
    cases[1].faults.wrongAddress = true;
    cases[2].name = "garbage in front";
    cases[2].faults.garbage = "x?";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        module->SetMemory(sSimEnvMemory());
        // The previous case's fault must be cleared first, since connecting and initialising need
        // proper answers. The new fault is set only once the sensor holds good values.
        module->SetFaults(sSimFaults());
        auto sensor = Initialised(BARO);
        sSimEnvMemory changed;
        changed.sensor[SIM_ENV_PRESSURE] = {0.01, 1.02, 0.03, 0.98, "X", "010126", "Y"};
        module->SetMemory(changed);
        module->SetFaults(c.faults);
        // Here the fault is not tied to one query, so the load fails and none of the changed
        // values may get through. The sensor keeps the zero, span and serial number it loaded at
        // initialisation, and its identity.
        EXPECT_FALSE(sensor->LoadAll());
        EXPECT_EQ(sensor->GetZero(), 0.0);
        EXPECT_EQ(sensor->GetSpan(), 1.0);
        EXPECT_EQ(sensor->GetSerialNumber(), "0000000");
        EXPECT_EQ(sensor->getID(), "TOVRAK,EMM,1000123,V1.08");
    }
}
