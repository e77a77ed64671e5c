// The pressure units chooser over the real managers: what each target is offered, where the
// current unit puts the panel (page, system, dots), paging within a system, and what a choice
// applies and stores.
#include "application/dialogs/input-units.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/remmgr.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensor/vacuum-sensor.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/power-on-keys.h"
#include "instrument/utility/string-cvt.h"
#include "tests/application/support/choice-panel.h"
#include "tests/application/support/dialog-fixture.h"
#include "tests/application/support/pixel-rules.h"
#include "tests/application/support/style-sheet.h"
#include "tests/support/tcp-client.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Fixture that shows the units panel and reads back what a user would see: page, dots, checked
// system and the buttons of a page. SetUnit() changes a target's unit without going through the
// panel, and Open() then lets the panel show it.
class Units : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Set for the whole application, as the test of the checked button's gradient looks at
        // painted pixels; done before the panel is first shown.
        qApp->setStyleSheet(ReadStyleSheet());
        panel.show();
        QObject::connect(&panel, &InputUnits::update_display, [this] { emitted.push_back("update_display()"); });
        QObject::connect(&panel, &InputUnits::change_input,
                         [this](Ui::eInput i) { emitted.push_back("change_input(" + std::to_string(i) + ")"); });
    }

    static void SetUnit(Ui::eUnitsTarget target, PressureUnits unit)
    {
        cStringCvt text;
        text = unit;
        ASSERT_TRUE(cObjects::senMgr->Units(target, text)) << target << " " << unit;
    }
    void Open(Ui::eUnitsTarget target)
    {
        // Target and current input both come before update_text(): the refresh works from the
        // target, and it does nothing while another panel is current.
        panel.set_units_target(target);
        cObjects::currentInput = Ui::INPUT_UNITS;
        panel.update_text();
        QApplication::processEvents(); // the relaid pages
    }
    // Counts from 0: pages 0 to 3 are Metric and 4 to 6 are Imperial. The page widgets are named
    // from 1, so page 3 is "page_4".
    int Page() const { return panel.findChild<QStackedWidget*>("inputUnitsField")->currentIndex(); }
    // The dots as "a" (active), "c" (circle) and "b" (blank), and whether the fourth is in the row.
    std::string Dots() const
    {
        const QImage active = QPixmap(":/icons/circle_active.png").toImage();
        const QImage circle = QPixmap(":/icons/circle.png").toImage();
        const QImage blank = QPixmap(":/icons/blank.png").toImage();
        std::string dots;
        for (int i = 1; i <= 4; ++i)
        {
            const QImage shown =
                panel.findChild<QLabel*>(QString("iconPage%1").arg(i))->pixmap(Qt::ReturnByValue).toImage();
            dots += shown == active ? 'a' : shown == circle ? 'c' : shown == blank ? 'b' : '?';
        }
        auto* row = panel.findChild<QHBoxLayout*>("horizontalLayout");
        // The layout gives -1 for a widget it does not hold. The label is still a child of the
        // panel then, so findChild() finds it either way.
        if (row->indexOf(panel.findChild<QLabel*>("iconPage4")) < 0)
            dots += " (4 out)";
        return dots;
    }
    // Texts of a page's shown buttons from the top, and whether they stand without gaps, as the
    // page shows when paged to.
    std::vector<std::string> Shown(const char* page, bool& packed) const
    {
        auto* stack = panel.findChild<QStackedWidget*>("inputUnitsField");
        const int before = stack->currentIndex();
        // A page of a stack may not be laid out until it is current, so it is brought up, the
        // events are processed, and the page from before is set again.
        stack->setCurrentWidget(panel.findChild<QWidget*>(page));
        QApplication::processEvents();
        stack->setCurrentIndex(before);
        std::vector<QPushButton*> shown;
        // isHidden() asks whether the button itself was hidden. isVisible() would also be false
        // for an offered button whenever its page is not the current one, as it may be by now.
        for (QPushButton* b : panel.findChild<QWidget*>(page)->findChildren<QPushButton*>())
            if (!b->isHidden())
                shown.push_back(b);
        // findChildren() goes by the object tree, not by position, so the buttons are put in order
        // from the top.
        std::sort(shown.begin(), shown.end(),
                  [](QPushButton* a, QPushButton* b) { return a->geometry().y() < b->geometry().y(); });
        std::vector<std::string> texts;
        // Packed means that the first button is at the top and that every later step equals the
        // first one. Tops at 0, 60 and 120 pass; 0, 60 and 180 fail, since 120 is not 60. A page
        // with no shown button is not packed.
        packed = !shown.empty() && shown[0]->geometry().y() == 0;
        for (size_t i = 0; i < shown.size(); ++i)
        {
            texts.push_back(shown[i]->text().toStdString());
            if (i >= 2)
                packed = packed && shown[i]->geometry().y() - shown[i - 1]->geometry().y() ==
                                       shown[1]->geometry().y() - shown[0]->geometry().y();
        }
        return texts;
    }
    std::string System() const
    {
        const bool imperial = PanelButton(&panel, "buttonImperial")->isChecked();
        const bool metric = PanelButton(&panel, "buttonMetric")->isChecked();
        // Exactly one system button must be checked; both or neither gives "?".
        return imperial == metric ? "?" : imperial ? "Imperial" : "Metric";
    }

    InputUnits panel;
    std::vector<std::string> emitted;
};

// What pages 3 and 6 offer, from the top. In the cases below the user units are missing where the
// target is the base of a user unit, and % Full Scale is offered just to the head and auxiliary
// targets.
const std::vector<std::string> PAGE3_ALL{"kg/m²", "μHg @0C", "User 1", "User 2"};
const std::vector<std::string> PAGE3_NO_USER{"kg/m²", "μHg @0C"};
const std::vector<std::string> PAGE6_ALL{"atm", "ft Sea Water", "% Full Scale", "User 1", "User 2"};
const std::vector<std::string> PAGE6_NO_PFS{"atm", "ft Sea Water", "User 1", "User 2"};
const std::vector<std::string> PAGE6_NO_USER{"atm", "ft Sea Water"};

struct sOpenCase
{
    Ui::eUnitsTarget target;
    PressureUnits unit;
    const char* checked;
    int page;
    const char* system;
    // Written as Dots() gives it: "accb (4 out)" is the first of three Imperial pages, with the
    // fourth dot blank and out of the row.
    const char* dots;
    const std::vector<std::string>* page3;
    const std::vector<std::string>* page6;
};
} // namespace

TEST_F(Units, TheTargetsUnitDecidesPageSystemAndDotsAndTheTargetWhatIsOffered)
{
    const sOpenCase cases[] = {
        {Ui::UNITS_TARGET_HEAD, PSI, "button_psi", 4, "Imperial", "accb (4 out)", &PAGE3_ALL, &PAGE6_ALL},
        {Ui::UNITS_TARGET_HEAD, BAR, "button_bar", 0, "Metric", "accc", &PAGE3_ALL, &PAGE6_ALL},
        {Ui::UNITS_TARGET_HEAD, USER1, "button_user1", 3, "Metric", "ccca", &PAGE3_ALL, &PAGE6_ALL},
        {Ui::UNITS_TARGET_HEAD, PFS, "button_pfs", 6, "Imperial", "ccab (4 out)", &PAGE3_ALL, &PAGE6_ALL},
        {Ui::UNITS_TARGET_AUX2, TSF, "button_tsf", 5, "Imperial", "cacb (4 out)", &PAGE3_ALL, &PAGE6_ALL},
        {Ui::UNITS_TARGET_BARO, MBAR, "button_mbar", 0, "Metric", "accc", &PAGE3_ALL, &PAGE6_NO_PFS},
        {Ui::UNITS_TARGET_BARO, INHG0C, "button_inhg0c", 4, "Imperial", "accb (4 out)", &PAGE3_ALL, &PAGE6_NO_PFS},
        {Ui::UNITS_TARGET_VACUUM, MTORR, "button_mtorr", 2, "Metric", "ccac", &PAGE3_ALL, &PAGE6_NO_PFS},
        {Ui::UNITS_TARGET_USER1_BASE, KPA, "button_kpa", 0, "Metric", "accc", &PAGE3_NO_USER, &PAGE6_NO_USER},
        {Ui::UNITS_TARGET_USER2_BASE, ATM, "button_atm", 6, "Imperial", "ccab (4 out)", &PAGE3_NO_USER, &PAGE6_NO_USER},
        // Back to a target offered everything: the user units come back, in their places.
        {Ui::UNITS_TARGET_AUX1, KGM2, "button_kgm2", 3, "Metric", "ccca", &PAGE3_ALL, &PAGE6_ALL},
    };
    for (const sOpenCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.target) + " " + c.checked);
        SetUnit(c.target, c.unit);
        Open(c.target);
        EXPECT_EQ(CheckedButtons(&panel), (QStringList{c.checked, QString("button") + c.system}));
        EXPECT_EQ(Page(), c.page);
        EXPECT_EQ(System(), c.system);
        EXPECT_EQ(Dots(), c.dots);
        bool packed = false;
        EXPECT_EQ(Shown("page_4", packed), *c.page3);
        EXPECT_TRUE(packed) << "page 3 has gaps";
        EXPECT_EQ(Shown("page_7", packed), *c.page6);
        EXPECT_TRUE(packed) << "page 6 has gaps";
    }
    SetUnit(Ui::UNITS_TARGET_HEAD, BAR);
}

// Back from 0 gives 3, back from 4 gives 6 and forward from 6 gives 4. Going to the other system
// starts at its first page.
TEST_F(Units, PagingWrapsWithinTheSystemAndTheSystemButtonsLeaveTheirOwnSystemAlone)
{
    SetUnit(Ui::UNITS_TARGET_HEAD, BAR);
    Open(Ui::UNITS_TARGET_HEAD);
    QPushButton* forward = PanelButton(&panel, "buttonPageForward");
    QPushButton* back = PanelButton(&panel, "buttonPageBack");
    QPushButton* imperial = PanelButton(&panel, "buttonImperial");
    QPushButton* metric = PanelButton(&panel, "buttonMetric");
    struct sStep
    {
        QPushButton* button;
        int page;
        const char* dots;
    } steps[] = {
        {back, 3, "ccca"},
        {forward, 0, "accc"},
        {forward, 1, "cacc"},
        {metric, 1, "cacc"},
        {imperial, 4, "accb (4 out)"},
        {back, 6, "ccab (4 out)"},
        {forward, 4, "accb (4 out)"},
        {forward, 5, "cacb (4 out)"},
        {imperial, 5, "cacb (4 out)"},
        {metric, 0, "accc"},
    };
    // The steps build on one another, each starting from the page the one before it left, so their
    // order cannot be changed freely.
    for (const sStep& s : steps)
    {
        QTest::mouseClick(s.button, Qt::LeftButton);
        EXPECT_EQ(Page(), s.page) << s.button->objectName().toStdString();
        EXPECT_EQ(Dots(), s.dots) << s.button->objectName().toStdString() << " to " << s.page;
    }
    EXPECT_TRUE(emitted.empty()) << "paging applies nothing";
    EXPECT_EQ(cObjects::headMgr->GetUnits(), BAR);
    EXPECT_TRUE(PanelButton(&panel, "button_bar")->isChecked());

    // A refresh snaps back to the current unit's page.
    QTest::mouseClick(forward, Qt::LeftButton);
    QTest::mouseClick(imperial, Qt::LeftButton);
    panel.update_text();
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(System(), "Metric");
}

TEST_F(Units, AChoiceSetsTheTargetStoresItAndGoesBack)
{
    SetUnit(Ui::UNITS_TARGET_HEAD, BAR);
    SetUnit(Ui::UNITS_TARGET_VACUUM, TORR);
    SetUnit(Ui::UNITS_TARGET_AUX1, PSI);
    // Read after the main unit was set, to show later that choices for other targets leave it
    // alone in the store.
    const std::string mainStored = cDialogInstrument::Stored(ePowerOn::UNITS);

    Open(Ui::UNITS_TARGET_VACUUM);
    QTest::mouseClick(PanelButton(&panel, "button_kpa"), Qt::LeftButton);
    EXPECT_EQ(emitted, (std::vector<std::string>{"update_display()", "change_input(35)"}));
    EXPECT_EQ(cObjects::sensorBoard->getVacuumSensor()->getUnits(), KPA);
    EXPECT_EQ(std::stoi(cDialogInstrument::Stored(ePowerOn::VACUUM_UNITS)), KPA);

    emitted.clear();
    Open(Ui::UNITS_TARGET_AUX1);
    QTest::mouseClick(PanelButton(&panel, "button_Mpa"), Qt::LeftButton);
    EXPECT_EQ(emitted, (std::vector<std::string>{"update_display()", "change_input(35)"}));
    EXPECT_EQ(
        cObjects::headMgr->GetSecondaryUnits(static_cast<cHeadMgr::eHead>(cObjects::currentHead), Ui::AUX_FIELD_1),
        MPA);
    EXPECT_EQ(std::stoi(cDialogInstrument::Stored(ePowerOn::SECONDARY_UNITS_AUX1)), MPA);
    EXPECT_EQ(cObjects::headMgr->GetUnits(), BAR) << "the main units untouched";
    EXPECT_EQ(cDialogInstrument::Stored(ePowerOn::UNITS), mainStored);

    // The Imperial copy of a user unit applies the same unit.
    Open(Ui::UNITS_TARGET_HEAD);
    QTest::mouseClick(PanelButton(&panel, "buttonImperial"), Qt::LeftButton);
    // Imperial opens page 4 and one step back wraps to page 6, which holds the second button of
    // User 2.
    QTest::mouseClick(PanelButton(&panel, "buttonPageBack"), Qt::LeftButton);
    QTest::mouseClick(PanelButton(&panel, "button_user2_2"), Qt::LeftButton);
    EXPECT_EQ(cObjects::headMgr->GetUnits(), USER2);
    Open(Ui::UNITS_TARGET_HEAD);
    // Opening again marks the Metric button, not the copy that was touched.
    EXPECT_EQ(CheckedButtons(&panel), (QStringList{"button_user2", "buttonMetric"}));
    SetUnit(Ui::UNITS_TARGET_HEAD, BAR);
}

TEST_F(Units, ARemoteUnitsChangeMovesTheCheckOnTheNextRefresh)
{
    SetUnit(Ui::UNITS_TARGET_HEAD, BAR);
    Open(Ui::UNITS_TARGET_HEAD);
    cTcpClient client;
    ASSERT_TRUE(client.Connect(instrument.tcpPort));
    // psi, then a query so that the command has been handled when its answer comes.
    ASSERT_TRUE(client.Send("UNITS 1\r\nUNITS?\r\n"));
    std::string reply;
    EXPECT_TRUE(cDialogInstrument::ServeRemoteUntil([&] {
        // Receive() is called on each round and its pieces are added up, because a reply over TCP
        // may arrive in parts; a line end completes it.
        reply += client.Receive(0);
        return reply.find('\n') != std::string::npos;
    })) << reply;
    EXPECT_EQ(cObjects::headMgr->GetUnits(), PSI) << reply;
    // No window is there to act on the request, so the test checks that it was raised and then
    // does the refresh itself.
    EXPECT_TRUE(cObjects::instrumentMgr->getUpdateDisplay()) << "the refresh request is raised";
    panel.update_text();
    EXPECT_EQ(CheckedButtons(&panel), (QStringList{"button_psi", "buttonImperial"}));
    EXPECT_EQ(Page(), 4);
    SetUnit(Ui::UNITS_TARGET_HEAD, BAR);
}

TEST_F(Units, WhileAnotherPanelIsCurrentTheRefreshChangesNothing)
{
    SetUnit(Ui::UNITS_TARGET_HEAD, BAR);
    Open(Ui::UNITS_TARGET_HEAD);
    SetUnit(Ui::UNITS_TARGET_HEAD, PSI);
    cObjects::currentInput = Ui::INPUT_MASS_UNITS;
    panel.update_text();
    // The unit is already PSI, so a refresh that took effect would move the mark and go to page 4.
    EXPECT_EQ(CheckedButtons(&panel), (QStringList{"button_bar", "buttonMetric"}));
    EXPECT_EQ(Page(), 0);
    SetUnit(Ui::UNITS_TARGET_HEAD, BAR);
}

TEST_F(Units, ALanguageChangeSetsEveryTextAgain)
{
    const QStringList before = ButtonsWithText(&panel);
    EXPECT_EQ(before.size(), 44 + 2); // the units and the two systems; the spares blank
    {
        const cMarkingTranslator marking("InputUnits");
        EXPECT_EQ(LabelTexts(&panel), "[xx] Select Units");
        // The names of the buttons with a text must be the same as before, so the blank spares
        // stay blank.
        EXPECT_EQ(ButtonsWithText(&panel), before);
        EXPECT_EQ(PanelButton(&panel, "button_uhg0c")->text(), "[xx] μHg @0C");
        EXPECT_EQ(PanelButton(&panel, "buttonMetric")->text(), "[xx] Metric");
    }
    // The translator has left its scope, and the plain text has to be back.
    EXPECT_EQ(PanelButton(&panel, "button_dycm2")->text(), "dynes/cm²");
}

TEST_F(Units, TheCheckedUnitShowsTheReversedGradientAndTheImperialFourthDotIsPlainBlack)
{
    SetUnit(Ui::UNITS_TARGET_HEAD, PSI);
    Open(Ui::UNITS_TARGET_HEAD);
    const QImage image = panel.grab().toImage();
    SaveScreenshot(image, "units-imperial-psi");
    // Positions are mapped to the panel because the image is of the whole panel, while a button's
    // own geometry is relative to its parent.
    const auto rect = [this](const char* name) {
        QWidget* w = panel.findChild<QWidget*>(name);
        return QRect(w->mapTo(&panel, QPoint(0, 0)), w->size());
    };
    const QColor light(0x60, 0x60, 0x60), dark(0x20, 0x20, 0x20);
    const QRect psi = Inside(rect("button_psi"));
    const QRect inhg = Inside(rect("button_inhg0c"));
    // Checked, the button is dark at the top and light at the bottom; unchecked it is the other
    // way round. One pixel in the middle column is taken at each end.
    EXPECT_TRUE(ColourNear(image.pixelColor(psi.center().x(), psi.top()), dark)) << "checked: reversed";
    EXPECT_TRUE(ColourNear(image.pixelColor(psi.center().x(), psi.bottom()), light));
    EXPECT_TRUE(ColourNear(image.pixelColor(inhg.center().x(), inhg.top()), light));
    EXPECT_TRUE(ColourNear(image.pixelColor(inhg.center().x(), inhg.bottom()), dark));
    // The fourth dot keeps its place, which the three centred ones partly take: beyond the
    // third, nothing is drawn.
    QRect fourth = rect("iconPage4");
    // right() is the last column inside the rectangle, so 1 is added: if the third dot ends at
    // column 119, the check begins at 120 or later. setLeft() keeps the right edge, so the area
    // gets narrower.
    fourth.setLeft(std::max(fourth.left(), rect("iconPage3").right() + 1));
    ASSERT_FALSE(fourth.isEmpty());
    EXPECT_TRUE(AreaOneColour(image, fourth, Qt::black));
    // The first dot must show something, so the black area is not due to a picture without dots.
    EXPECT_TRUE(AreaNotOneColour(image, rect("iconPage1")));
    SetUnit(Ui::UNITS_TARGET_HEAD, BAR);
}
