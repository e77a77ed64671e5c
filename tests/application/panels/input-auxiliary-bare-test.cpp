// The auxiliary-field chooser of an instrument without the environmental module and without the
// vacuum sensor: its kinds greyed and deaf, the residual pressure hidden, Uncertainty moved up.
#include "application/panels/input-auxiliary.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/main/ui-ids.h"
#include "tests/application/support/aux-chooser.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/application/support/style-sheet.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Configures the simulated instrument without vacuum sensor and environmental module, then checks
// what the auxiliary chooser offers and refuses. The options are applied while the constant below
// is initialised, before any test's SetUp, which asserts the result and that both devices are
// absent. The test then redraws the panel after each change to field 1 and compares pages, signals
// and the stored kind.
sDialogInstrumentOptions Bare()
{
    sDialogInstrumentOptions options;
    options.vacuumSensor = false;
    options.environmental = false;
    return options;
}
const bool configured = cDialogInstrument::Configure(Bare());

class BareAuxiliaryChooser : public DialogTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(configured);
        DialogTest::SetUp();
        qApp->setStyleSheet(ReadStyleSheet());
        cObjects::currentInput = Ui::INPUT_AUXILIARY;
        // If either device were present the greyed expectations would be meaningless; a fatal
        // failure here keeps the test body from running.
        ASSERT_FALSE(cObjects::senMgr->GetEMMPresent());
        ASSERT_FALSE(cObjects::senMgr->IsInitialized(Ui::DEVICE_VACUUM));
    }
};
} // namespace

TEST_F(BareAuxiliaryChooser, EnvironmentalKindsGreyedAndDeaf)
{
    cAuxChooser chooser;
    // Peak is a known starting kind, so a greyed key that still worked would show as a change of
    // the field.
    ASSERT_TRUE(cObjects::instrumentMgr->setAuxiliaryDisplay(Ui::AUX_FIELD_1, Ui::AUX_DISPLAY_PEAK));
    chooser.panel.update_text();
    EXPECT_EQ(chooser.Page(0), (std::vector<std::string>{"None", "Peak", "Secondary Units", "Head Temperature (greyed)",
                                                         "Ambient Temperature (greyed)", "Ambient Humidity (greyed)",
                                                         "Ambient Pressure (greyed)", "Uncertainty"}));
    EXPECT_EQ(chooser.Page(1), (std::vector<std::string>{"Mass", "EMM (greyed)", "Rate"}));

    for (const char* name : {"buttonHeadTemp", "buttonAmbientTemp", "buttonAmbientHumidity", "buttonAmbientPressure"})
        chooser.Touch(name);
    // EMM is on the second page, so the chooser has to turn there before it can be touched.
    chooser.Touch("buttonPageForward");
    chooser.Touch("buttonEMM");
    EXPECT_TRUE(chooser.relabelled.empty());
    EXPECT_TRUE(chooser.inputs.empty());
    EXPECT_EQ(cObjects::instrumentMgr->getAuxiliaryDisplay(Ui::AUX_FIELD_1), Ui::AUX_DISPLAY_PEAK);

    // Uncertainty lies on the first page here.
    ASSERT_TRUE(cObjects::instrumentMgr->setAuxiliaryDisplay(Ui::AUX_FIELD_1, Ui::AUX_DISPLAY_UNCERTAINTY));
    chooser.panel.update_text();
    // With residual pressure hidden, Uncertainty takes the eighth place on the first page, so its
    // page is 0 and not 1.
    EXPECT_EQ(chooser.ShownPage(), 0);

    // A kind the instrument refuses leaves the panel open.
    EXPECT_FALSE(chooser.panel.set_aux_display(Ui::AUX_FIELD_1, Ui::AUX_DISPLAY_RESIDUAL_PRESSURE));
    EXPECT_TRUE(chooser.inputs.empty());
}
