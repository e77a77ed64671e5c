#include "instrument/main/sensor-mgr-head-view.h"

#include "instrument/main/sensor-mgr.h"

Pressure cSensorMgrHeadView::GetBaroPressure() { return mgr.GetBaroPressure(); }
bool cSensorMgrHeadView::GetBaroPresent() { return mgr.GetBaroPresent(); }
bool cSensorMgrHeadView::IsInitialized(Ui::eDevice device) { return mgr.IsInitialized(device); }

// Through the sensor manager, which stores the setting for device 0 and hands it to the head.
bool cSensorMgrHeadView::SetFilterType(eFilterType type) { return mgr.SetFilterType(Ui::DEVICE_HEAD, type); }
bool cSensorMgrHeadView::SetFilterLevel(eFilterLevel level) { return mgr.SetFilterLevel(Ui::DEVICE_HEAD, level); }

std::string cSensorMgrHeadView::GetQxHeadReadingStringInQxUnits() { return mgr.GetQxHeadReadingStringInQxUnits(); }
bool cSensorMgrHeadView::LoadDefault() { return mgr.LoadDefault(); }
