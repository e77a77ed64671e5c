#pragma once
// Which calibration a drift check or a calibration record refers to. Shared by the load cells
// and the environmental sensors, whose tolerance checks compare against the reading taken at
// the zero or at the span calibration.
enum eLoadCellCalType : int
{
    LOADCELL_CAL_ZERO = 0,
    LOADCELL_CAL_SPAN = 1,
};
