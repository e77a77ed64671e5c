#pragma once
// Densities of the gases the head computation needs: moist air around the piston (buoyancy)
// and the gas in the column between the head and the reference level (fluid head).

// Moist air by the CIPM-81 equation with the constants the instrument has always used.
struct sMoistAir
{
    double saturationVapourPressure; // Pa
    double density;                  // kg/m³
};
// p in Pa, t in °C, relative humidity in percent.
sMoistAir MoistAirDensity(double pascals, double celsius, double relativeHumidityPercent);

// The gases of the column as rho = p M / (Z R T), Z from a virial series in molar density fitted
// to the gas's reference equation of state (see the .cpp for the sources); p in kPa (absolute),
// t in °C. An absolute pressure of 0 or less holds no gas: 0. Good to 0.01 % against the
// reference equations from 0.1 to 50 MPa (air 52 MPa) and 0 to 100 °C.
double NitrogenDensity(double kilopascals, double celsius);
double DryAirDensity(double kilopascals, double celsius);
// The compressibility factor Z at a molar density (mol/m³) and temperature (K).
double NitrogenCompressibility(double molesPerCubicMetre, double kelvin);
