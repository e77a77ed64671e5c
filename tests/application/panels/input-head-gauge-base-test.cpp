// The head chooser on a gauge base (no vacuum sensor) whose sensor board is of hardware
// version 0: an absolute head is offered only in the head editor.
#include "application/panels/input-head.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/main/ui-ids.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/application/support/head-files.h"
#include "tests/application/support/style-sheet.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Puts one gauge head and one absolute head on the instrument, then refreshes the same chooser
// panel under two values of cObjects::currentApp and compares the names on its visible head
// buttons. The instrument is configured during static initialisation, before a test runs, and the
// test asserts that result first.
const bool configured = cDialogInstrument::Configure(sDialogInstrumentOptions::GaugeBaseOfHardware0());

std::vector<std::string> ShownHeads(InputHead& panel)
{
    std::vector<std::string> shown;
    for (unsigned n = 1; n <= 28; ++n)
    {
        // The number is padded to two digits, so n = 3 looks up buttonHead03.
        auto* button = panel.findChild<MDualTextPushButton*>(QString("buttonHead%1").arg(n, 2, 10, QChar('0')));
        // A child counts as visible only once its panel is shown, so the caller must have called
        // show().
        if (button->isVisible())
            shown.push_back(button->text().toStdString().substr(0, 3));
    }
    return shown;
}
} // namespace

class HeadChooserOnAGaugeBase : public DialogTest
{
};

TEST_F(HeadChooserOnAGaugeBase, AnAbsoluteHeadOnlyInTheEditor)
{
    ASSERT_TRUE(configured);
    qApp->setStyleSheet(ReadStyleSheet());
    sHeadFileSpec absolute{"A01"};
    absolute.absolute = true;
    ASSERT_TRUE(cHeadFiles::Replace({{"G01"}, absolute}));
    cObjects::currentHead = cHeadFiles::Slot("G01");
    // These conditions make it a gauge base; without them the absolute head could be offered
    // outside the editor too.
    ASSERT_FALSE(cObjects::senMgr->IsInitialized(Ui::DEVICE_VACUUM));
    ASSERT_FALSE(cObjects::headMgr->HasAbsoluteBase());
    ASSERT_EQ(cObjects::sensorBoard->getHardwareVersion(), 0);
    InputHead panel;
    panel.resize(272, 480);
    panel.show();
    cObjects::currentInput = Ui::INPUT_HEAD;

    cObjects::currentApp = Ui::APP_HEAD_DATA;
    panel.update_text();
    EXPECT_EQ(ShownHeads(panel), std::vector<std::string>{"G01"});

    cObjects::currentApp = Ui::APP_HEAD;
    panel.update_text();
    std::vector<std::string> shown = ShownHeads(panel);
    // The set of heads matters here, not their slot order.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"A01", "G01"}));
    cObjects::currentApp = Ui::APP_HOME;
}
