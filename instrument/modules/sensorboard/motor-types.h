#pragma once
// The piston motor's state and type as the head manager, the instrument manager, the remote
// commands and the screens read them. The numbers are fixed: they are compared against and
// reported remotely.
namespace Ui
{
enum eMotorState : int
{
    MOTOR_ON = 0,
    MOTOR_SPIN_UP = 1,   // switched on, waiting for the motor to come up
    MOTOR_SPIN_DOWN = 2, // switched off, waiting for it to stop
    MOTOR_OFF = 3,
    MOTOR_ERR_SPIN_DOWN = 4,     // the board's fault bit or a fault flag was seen
    MOTOR_ERR_SYNC = 5,          // the board's motor-on bit disagrees with the command
    MOTOR_ERR_NOT_CONNECTED = 6, // the motor draws no current
    MOTOR_ERR = 7,
    MOTOR_ERR_IDLE = 8, // an error was reported; waits for a reset or a new start
    MOTOR_DELAY = 9     // waiting to enter the next state
};

enum eMotorType : int
{
    MOTOR_BRUSHED = 0,
    MOTOR_BRUSHLESS = 1
};
} // namespace Ui
