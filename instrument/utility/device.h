#pragma once
// The calibratable devices of the instrument. Settings that belong to one device are kept in
// the device's row of the settings store.

namespace Ui
{
enum eDevice
{
    DEVICE_HEAD = 0,
    DEVICE_HEAD_TEMP = 1,
    DEVICE_AMB_PRESS = 2,
    DEVICE_AMB_TEMP = 3,
    DEVICE_HUMIDITY = 4,
    DEVICE_BARO = 5,
    DEVICE_VACUUM = 6
};

constexpr unsigned DEVICE_COUNT = 7;
} // namespace Ui
