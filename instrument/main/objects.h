#pragma once
// The program-wide objects, reached by every part of the program that needs them.
class cLoadCell;

class cObjects
{
public:
    // The active load cell: null until the sensor board has identified the weighing module.
    static cLoadCell* loadCell;
};
