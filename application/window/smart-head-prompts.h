#pragma once
// The window's view of the smart head's traffic, first on the 15 ms tick (sWindowHooks::
// smartHeadPrompts), before the sensor board makes its next step, so every step of a transfer
// is seen: a smart head plugged or pulled (the head screens told, home shown on a plug), a read
// or write of its memory followed with prompts and the progress bar, the key lock held while
// data move, and the head editor told when the head table was reloaded.
//
// It keeps no state: every call looks at the flags and steps as they stand. The window connects
// the signals to its own (smarthead_state, progress_bar, reset_head_data) and change_app to
// select_app. GUI thread only.
#include "instrument/main/ui-ids.h"

#include <QObject>

class cSensorBoard;

class cSmartHeadPrompts : public QObject
{
    Q_OBJECT

public:
    explicit cSmartHeadPrompts(QObject* parent = nullptr);

    // One look; nothing without the head manager and the sensor board.
    void Update();

signals:
    void smarthead_state(bool connected);
    // A negative value hides the prompt panel's progress bar, 0 to 100 shows it.
    void progress_bar(int percent);
    void reset_head_data();
    void change_app(Ui::eApp app);

private:
    void ReadStep(cSensorBoard& board);
    void WriteStep(cSensorBoard& board);
};
