// The device panel on an instrument without the base's vacuum sensor and with the internal
// barometer gone at the start: their buttons are absent, the list closes up, and a device that
// can no longer be chosen falls back to the head.
#include "application/dialogs/input-calibration-choices.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "tests/application/support/choice-panel.h"
#include "tests/application/support/dialog-fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace
{
const bool shaped = [] {
    cDialogInstrument::Shape().absoluteBase = false;
    cDialogInstrument::Shape().internalBarometer = false;
    return true;
}();

class BareDevices : public DialogTest
{
};
} // namespace

TEST_F(BareDevices, MissingDevicesHaveNoButtonAndAChosenOneFallsBackToTheHead)
{
    ASSERT_TRUE(shaped);
    InputDevice panel;
    panel.show();
    const struct
    {
        Ui::eDevice chosen;
        Ui::eDevice after;
    } cases[] = {
        {Ui::DEVICE_VACUUM, Ui::DEVICE_HEAD},
        {Ui::DEVICE_BARO, Ui::DEVICE_HEAD},
        {Ui::DEVICE_HUMIDITY, Ui::DEVICE_HUMIDITY},
    };
    for (const auto& c : cases)
    {
        cObjects::senMgr->SetCalDevice(c.chosen);
        cObjects::currentInput = Ui::INPUT_DEVICE;
        panel.update_text();
        QApplication::processEvents();
        EXPECT_EQ(cObjects::senMgr->GetCalDevice(), c.after) << c.chosen;
        EXPECT_FALSE(PanelButton(&panel, "buttonVacuumSensor")->isVisible());
        EXPECT_FALSE(PanelButton(&panel, "buttonBarometer")->isVisible());
    }
    // The column closes up: the visible buttons follow one another without a gap.
    QPushButton* humidity = PanelButton(&panel, "buttonHumidity");
    QWidget* field = humidity->parentWidget();
    EXPECT_EQ(field->height(), humidity->geometry().bottom() + 1);
    cObjects::senMgr->SetCalDevice(Ui::DEVICE_HEAD);
}
