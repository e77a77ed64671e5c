#pragma once
// Unit and pressure-type numbers. They are stored in settings and spoken on the remote
// interfaces, so a number never changes meaning. The underlying type is fixed, so any stored or
// received number cast to one of them is a value (one without a name is an invalid unit).

enum PType : int
{
    GAUGE = 0,
    ABSOLUTE = 1,
    BI_DIRECTIONAL = 2,
    DIFFERENTIAL = 3,
    BAROMETER = 4,
    RATE = 5
};

enum PressureUnits : int
{
    INVALID = 0,
    PSI = 1,
    INHG0C = 2,
    INHG60F = 3,
    INH2O4C = 4,
    INH2O20C = 5,
    INH2O60F = 6,
    FTH2O4C = 7,
    FTH2O20C = 8,
    FTH2O60F = 9,
    MTORR = 10,
    INSW = 11,
    FTSW = 12,
    ATM = 13,
    BAR = 14,
    MBAR = 15,
    MMH2O4C = 16,
    CMH2O4C = 17,
    MH2O4C = 18,
    MMHG0C = 19,
    CMHG0C = 20,
    MHG0C = 21,
    TORR = 22,
    KPA = 23,
    PA = 24,
    DYNCM2 = 25,
    GCM2 = 26,
    KGCM2 = 27,
    KGM2 = 28,
    MSW = 29,
    OSI = 30,
    PSF = 31,
    TSF = 32,
    PFS = 33, // percent of full scale
    UHG0C = 34,
    TSI = 35,
    NA = 36,
    HPA = 37,
    MPA = 38,
    MMH2O20C = 39,
    CMH2O20C = 40,
    MH2O20C = 41,
    USER1 = 42,
    USER2 = 43,
    LASTPUNIT = 44 // end marker
};

enum TemperatureUnits : int
{
    TEMPERATURE_INVALID = 0,
    DEG_C = 1,
    DEG_F = 2,
    KELVIN = 3,
    DEG_R = 4
};

enum MassUnits : int
{
    MASS_INVALID = 0,
    KILOGRAMS = 1,
    GRAMS = 2,
    POUNDS = 3,
    OUNCES = 4,
    COUNTS = 5 // load-cell counts, 100000 per kg
};

enum TimeUnits : int
{
    TIME_INVALID = 0,
    SECONDS = 3,
    MINUTES = 4,
    HOURS = 5,
    THREE_HOURS = 6
};

// Numbers without a name here are not assigned: they are invalid units.
enum LengthUnits : int
{
    LENGTH_INVALID = 0,
    METERS = 1,
    CM = 2,
    INCHES = 4
};

enum DensityUnits : int
{
    DENSITY_INVALID = 0,
    KG_PER_M3 = 1,
    LB_PER_FT3 = 5
};

enum AccelerationUnits : int
{
    ACCELERATION_INVALID = 0,
    M_PER_S2 = 1,
    CM_PER_S2 = 2,
    FT_PER_S2 = 3
};
