/*
 * Lets the user choose a pressure unit for one of several targets from seven stacked pages, 0 to 3
 * Metric and 4 to 6 Imperial. One table drives the building of the buttons, their texts and the
 * lookups. The target is set first; update_text then reads its unit, opens the page that holds it
 * and hides what does not apply. The refresh, the arrows and the two system buttons all move
 * current_page and keep metric_system in step with it. A unit click ends in change_units, which
 * passes the choice on and leaves the panel.
 */
#include "application/dialogs/input-units.h"

#include "application/dialogs/selector-form.h"
#include "application/widgets/qt-helper.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensor/vacuum-sensor.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/string-cvt.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <QVBoxLayout>
#include <QVariant>

#include <array>

namespace
{
constexpr int PAGES = 7;
constexpr int ROWS_PER_PAGE = 7;
// The page ranges of the two systems, both ends included. They adjoin, so comparing a page with
// FIRST_IMPERIAL is enough to tell its system. Metric has four pages, one for each page dot;
// Imperial has three.
constexpr int FIRST_METRIC = 0;
constexpr int LAST_METRIC = 3;
constexpr int FIRST_IMPERIAL = 4;
constexpr int LAST_IMPERIAL = 6;

// One row of the button table. The form places a button by its position in the table, while
// ButtonOf reports the page stored here, so an entry moved to another page needs both to agree.
struct sUnitButton
{
    int page;
    const char* name;
    const char* text; // nullptr: a spare, blank and always hidden
    // INVALID for the spares. ButtonOf passes them over by their null text, so a target that
    // reports INVALID is not matched to one.
    PressureUnits unit;
};

// Page by page, top to bottom. The user units have a button on each system; the refresh checks
// the Metric one.
const sUnitButton BUTTONS[PAGES * ROWS_PER_PAGE] = {
    {0, "button_bar", QT_TRANSLATE_NOOP("InputUnits", "bar"), BAR},
    {0, "button_mbar", QT_TRANSLATE_NOOP("InputUnits", "mbar"), MBAR},
    {0, "button_pascal", QT_TRANSLATE_NOOP("InputUnits", "Pa"), PA},
    {0, "button_hpa", QT_TRANSLATE_NOOP("InputUnits", "hPa"), HPA},
    {0, "button_kpa", QT_TRANSLATE_NOOP("InputUnits", "kPa"), KPA},
    {0, "button_Mpa", QT_TRANSLATE_NOOP("InputUnits", "MPa"), MPA},
    {0, "button_mmh2o4c", QT_TRANSLATE_NOOP("InputUnits", "mm H₂O @ 4C"), MMH2O4C},
    {1, "button_cmh2o4c", QT_TRANSLATE_NOOP("InputUnits", "cm H₂O @ 4C"), CMH2O4C},
    {1, "button_mh204c", QT_TRANSLATE_NOOP("InputUnits", "m H₂O @ 4C"), MH2O4C},
    {1, "button_mmh2o20c", QT_TRANSLATE_NOOP("InputUnits", "mm H₂O @ 20C"), MMH2O20C},
    {1, "button_cmh2o20c", QT_TRANSLATE_NOOP("InputUnits", "cm H₂O @ 20C"), CMH2O20C},
    {1, "button_mh2o20c", QT_TRANSLATE_NOOP("InputUnits", "m H₂O @ 20C"), MH2O20C},
    {1, "button_msw", QT_TRANSLATE_NOOP("InputUnits", "m Sea Water"), MSW},
    {1, "button_mmhg0c", QT_TRANSLATE_NOOP("InputUnits", "mm Hg @ 0C"), MMHG0C},
    {2, "button_cmhg0c", QT_TRANSLATE_NOOP("InputUnits", "cm Hg @ 0C"), CMHG0C},
    {2, "button_mhg0c", QT_TRANSLATE_NOOP("InputUnits", "m Hg @ 0C"), MHG0C},
    {2, "button_torr", QT_TRANSLATE_NOOP("InputUnits", "torr"), TORR},
    {2, "button_mtorr", QT_TRANSLATE_NOOP("InputUnits", "mtorr"), MTORR},
    {2, "button_dycm2", QT_TRANSLATE_NOOP("InputUnits", "dynes/cm²"), DYNCM2},
    {2, "button_gmcm2", QT_TRANSLATE_NOOP("InputUnits", "grams/cm²"), GCM2},
    {2, "button_kgcm2", QT_TRANSLATE_NOOP("InputUnits", "kg/cm²"), KGCM2},
    {3, "button_kgm2", QT_TRANSLATE_NOOP("InputUnits", "kg/m²"), KGM2},
    {3, "button_uhg0c", QT_TRANSLATE_NOOP("InputUnits", "μHg @0C"), UHG0C},
    {3, "button_user1", QT_TRANSLATE_NOOP("InputUnits", "User 1"), USER1},
    {3, "button_user2", QT_TRANSLATE_NOOP("InputUnits", "User 2"), USER2},
    {3, "button_spare5", nullptr, INVALID},
    {3, "button_spare4", nullptr, INVALID},
    {3, "button_spare3", nullptr, INVALID},
    {4, "button_psi", QT_TRANSLATE_NOOP("InputUnits", "psi"), PSI},
    {4, "button_inhg0c", QT_TRANSLATE_NOOP("InputUnits", "inHg @ 0C"), INHG0C},
    {4, "button_inHg60f", QT_TRANSLATE_NOOP("InputUnits", "inHg @ 60F"), INHG60F},
    {4, "button_inh2o4c", QT_TRANSLATE_NOOP("InputUnits", "inH₂O @ 4C"), INH2O4C},
    {4, "button_inh2o20c", QT_TRANSLATE_NOOP("InputUnits", "inH₂O @ 20C"), INH2O20C},
    {4, "button_inh2o60f", QT_TRANSLATE_NOOP("InputUnits", "inH₂O @ 60F"), INH2O60F},
    {4, "button_fth2o4c", QT_TRANSLATE_NOOP("InputUnits", "ftH₂O @ 4C"), FTH2O4C},
    {5, "button_fth2o20c", QT_TRANSLATE_NOOP("InputUnits", "ftH₂O @ 20C"), FTH2O20C},
    {5, "button_fth2o60f", QT_TRANSLATE_NOOP("InputUnits", "ftH₂O @ 60F"), FTH2O60F},
    {5, "button_insw", QT_TRANSLATE_NOOP("InputUnits", "in Sea Water"), INSW},
    {5, "button_osi", QT_TRANSLATE_NOOP("InputUnits", "osi"), OSI},
    {5, "button_psf", QT_TRANSLATE_NOOP("InputUnits", "psf"), PSF},
    {5, "button_tsi", QT_TRANSLATE_NOOP("InputUnits", "tsi"), TSI},
    {5, "button_tsf", QT_TRANSLATE_NOOP("InputUnits", "tsf"), TSF},
    {6, "button_atm", QT_TRANSLATE_NOOP("InputUnits", "atm"), ATM},
    {6, "button_ftsw", QT_TRANSLATE_NOOP("InputUnits", "ft Sea Water"), FTSW},
    {6, "button_pfs", QT_TRANSLATE_NOOP("InputUnits", "% Full Scale"), PFS},
    {6, "button_user1_2", QT_TRANSLATE_NOOP("InputUnits", "User 1"), USER1},
    {6, "button_user2_2", QT_TRANSLATE_NOOP("InputUnits", "User 2"), USER2},
    {6, "button_spare1", nullptr, INVALID},
    {6, "button_spare2", nullptr, INVALID},
};

const char* const PAGE_NAMES[PAGES] = {"page1", "page_2", "page_3", "page_4", "page_5", "page_6", "page_7"};
// Indexed by page, although the numbers in the names do not run in order: page 3 has
// appSettingsField_7, and pages 4 to 6 have _4 to _6.
const char* const FIELD_NAMES[PAGES] = {"appSettingsField",   "appSettingsField_2", "appSettingsField_3",
                                        "appSettingsField_7", "appSettingsField_4", "appSettingsField_5",
                                        "appSettingsField_6"};

} // namespace

// Builds and holds the panel's widgets and finds a button by its unit or by its name. The panel's
// refresh and paging work on these members directly.
class Ui_InputUnits
{
public:
    QStackedWidget* inputUnitsField;
    std::array<QWidget*, PAGES> pages;
    std::array<QVBoxLayout*, PAGES> layouts;
    // In the order of BUTTONS, so units[i] is the widget for BUTTONS[i]. The texts and both
    // lookups depend on this.
    std::array<QPushButton*, PAGES * ROWS_PER_PAGE> units;
    QButtonGroup* bgUnitButtons;
    QGroupBox* groupBoxMenuTitle;
    QLabel* labelInputMenuText;
    QPushButton* buttonImperial;
    QPushButton* buttonMetric;
    QButtonGroup* bgUnitSystem;
    QPushButton* buttonPageBack;
    QPushButton* buttonPageForward;
    QWidget* pages_widget;
    QGridLayout* gridLayout;
    QHBoxLayout* horizontalLayout;
    std::array<QLabel*, 4> iconPages;

    void setupUi(QWidget* panel)
    {
        panel->setObjectName(QStringLiteral("InputUnits"));
        panel->resize(272, 480);
        panel->setWindowTitle(QString());
        SetFormTag(panel, "FieldInput");

        inputUnitsField = new QStackedWidget(panel);
        inputUnitsField->setObjectName(QStringLiteral("inputUnitsField"));
        inputUnitsField->setGeometry(4, 43, 264, 329);
        // One exclusive group across all the pages. Auto-exclusive buttons only exclude siblings
        // under the same parent, and every page has its own field, so without the group each page
        // could keep a checked button.
        bgUnitButtons = new QButtonGroup(panel);
        bgUnitButtons->setObjectName(QStringLiteral("bgUnitButtons"));
        bgUnitButtons->setExclusive(true);
        for (int p = 0; p < PAGES; ++p)
        {
            // Created without a parent; the stacked widget takes ownership when the page is added
            // to it below.
            pages[p] = new QWidget();
            pages[p]->setObjectName(QString::fromLatin1(PAGE_NAMES[p]));
            auto* field = new QWidget(pages[p]);
            field->setObjectName(QString::fromLatin1(FIELD_NAMES[p]));
            field->setGeometry(-1, 5, 266, 318);
            layouts[p] = new QVBoxLayout(field);
            layouts[p]->setObjectName(QStringLiteral("verticalLayout_%1").arg(p + 1));
            // Holds the field to the size its layout asks for, so the field shrinks when
            // PopulatePage hides some of its buttons.
            layouts[p]->setSizeConstraint(QLayout::SetFixedSize);
            layouts[p]->setContentsMargins(0, 0, 0, 0);
            for (int row = 0; row < ROWS_PER_PAGE; ++row)
            {
                // Turns page and row into the table position: page 3, row 2 gives 3 * 7 + 2 = 23,
                // button_user1.
                const int index = p * ROWS_PER_PAGE + row;
                const sUnitButton& b = BUTTONS[index];
                QPushButton* button = BuildUnitButton(field, b.name, QSize(264, 40));
                button->setCheckable(true);
                button->setAutoExclusive(true);
                // The test goes by table position: the last two rows of page 6 are 6 * 7 + 5 = 47
                // and 6 * 7 + 6 = 48. Moving those entries means changing these numbers too.
                const bool blank = index == 47 || index == 48; // button_spare1 and button_spare2
                SetFormTag(button, blank ? "Disabled" : "ButtonInput");
                bgUnitButtons->addButton(button);
                layouts[p]->addWidget(button);
                units[index] = button;
            }
            inputUnitsField->addWidget(pages[p]);
        }

        BuildMenuTitle(panel, 0, groupBoxMenuTitle, labelInputMenuText);

        bgUnitSystem = new QButtonGroup(panel);
        bgUnitSystem->setObjectName(QStringLiteral("bgUnitSystem"));
        // Exclusive, so checking one system in the refresh clears the other.
        bgUnitSystem->setExclusive(true);
        buttonImperial = BuildUnitButton(panel, "buttonImperial", QSize(130, 40));
        buttonImperial->setGeometry(5, 388, 130, 40);
        buttonMetric = BuildUnitButton(panel, "buttonMetric", QSize(130, 40));
        buttonMetric->setGeometry(138, 388, 130, 40);
        for (QPushButton* button : {buttonImperial, buttonMetric})
        {
            button->setCheckable(true);
            button->setAutoExclusive(true);
            SetFormTag(button, "ButtonInput");
            bgUnitSystem->addButton(button);
        }

        buttonPageBack = BuildUnitButton(panel, "buttonPageBack", QSize(62, 42));
        buttonPageBack->setGeometry(5, 435, 62, 42);
        buttonPageBack->setMaximumSize(62, 42);
        buttonPageBack->setIcon(QIcon(QStringLiteral(":/icons/back.png")));
        // Set as a list because the arrows carry three tags each.
        buttonPageBack->setProperty("Tag", QStringList{"ButtonInput", "ScrollButton", "ScrollInputBack"});
        buttonPageForward = BuildUnitButton(panel, "buttonPageForward", QSize(62, 42));
        buttonPageForward->setGeometry(205, 435, 62, 42);
        buttonPageForward->setMaximumSize(62, 42);
        buttonPageForward->setIcon(QIcon(QStringLiteral(":/icons/forward.png")));
        buttonPageForward->setProperty("Tag", QStringList{"ButtonInput", "ScrollButton", "ScrollInputForward"});

        pages_widget = new QWidget(panel);
        pages_widget->setObjectName(QStringLiteral("pages_widget"));
        pages_widget->setGeometry(70, 435, 132, 42);
        gridLayout = new QGridLayout(pages_widget);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(6);
        horizontalLayout->setSizeConstraint(QLayout::SetMaximumSize);
        horizontalLayout->setContentsMargins(25, 0, 25, 0);
        for (int i = 0; i < 4; ++i)
        {
            iconPages[i] = new QLabel(pages_widget);
            iconPages[i]->setObjectName(QStringLiteral("iconPage%1").arg(i + 1));
            iconPages[i]->setMaximumSize(16, 16);
            iconPages[i]->setScaledContents(true);
            iconPages[i]->setAlignment(Qt::AlignCenter);
            iconPages[i]->setPixmap(
                QPixmap(i == 0 ? QStringLiteral(":/icons/circle_active.png") : QStringLiteral(":/icons/circle.png")));
            horizontalLayout->addWidget(iconPages[i]);
        }
        gridLayout->addLayout(horizontalLayout, 0, 0);

        retranslateUi(panel);
        // A starting page only; the refresh selects the page through ShowPage.
        inputUnitsField->setCurrentIndex(1);
        // Connects each named child's signals to the slots called on_<object name>_<signal>. It
        // has to come after the widgets are created, named and placed under the panel, as it only
        // looks at children that exist by then.
        QMetaObject::connectSlotsByName(panel);
    }

    // Called at the end of the build and again on a language change, so a text that has to follow
    // the language belongs here.
    void retranslateUi(QWidget* panel)
    {
        panel->setWindowTitle(QString());
        groupBoxMenuTitle->setTitle(QString());
        labelInputMenuText->setText(QCoreApplication::translate("InputUnits", "Select Units"));
        // The table holds source texts that are only marked for translation; the lookup in the
        // current language happens here. A spare gets an empty text.
        for (size_t i = 0; i < units.size(); ++i)
            units[i]->setText(BUTTONS[i].text == nullptr ? QString()
                                                         : QCoreApplication::translate("InputUnits", BUTTONS[i].text));
        buttonImperial->setText(QCoreApplication::translate("InputUnits", "Imperial"));
        buttonMetric->setText(QCoreApplication::translate("InputUnits", "Metric"));
        buttonPageBack->setText(QString());
        buttonPageForward->setText(QString());
        for (QLabel* dot : iconPages)
            dot->setText(QString());
    }

    // The button the refresh checks for a unit, with its page; nullptr for a unit without one.
    QPushButton* ButtonOf(PressureUnits unit, int& page) const
    {
        // The first match wins, so the table order decides between duplicates: USER1 is found at
        // index 23 on page 3 before its second button at 45 on page 6. page is written only on a
        // match, so otherwise the caller keeps the value it passed in.
        for (size_t i = 0; i < units.size(); ++i)
            if (BUTTONS[i].text != nullptr && BUTTONS[i].unit == unit)
            {
                page = BUTTONS[i].page;
                return units[i];
            }
        return nullptr;
    }
    // Finds a button by its table name, spares included. The callers use the result without
    // testing it, so a name they pass must be spelled exactly as in BUTTONS.
    QPushButton* Named(const char* name) const
    {
        for (size_t i = 0; i < units.size(); ++i)
            if (QLatin1String(BUTTONS[i].name) == QLatin1String(name))
                return units[i];
        return nullptr;
    }
};

InputUnits::InputUnits(QWidget* parent) : QWidget(parent), ui(new Ui_InputUnits)
{
    ui->setupUi(this);
    for (QLabel* dot : ui->iconPages)
        ui->horizontalLayout->setAlignment(dot, Qt::AlignHCenter);
    // Disabling is what hides a spare: PopulatePage shows only enabled buttons, and it runs on
    // pages 3 and 6, where the spares are.
    for (const char* spare : {"button_spare1", "button_spare2", "button_spare5", "button_spare4", "button_spare3"})
        ui->Named(spare)->setEnabled(false);
}

InputUnits::~InputUnits()
{
    // Frees the holder of the pointers only; the widgets are children of the panel and go with it.
    delete ui;
}

void InputUnits::set_units_target(int target)
{
    // Only records the target, without a range check. The marks and the page follow at the next
    // update_text, and change_units passes the same field on with the chosen unit.
    units_target = static_cast<Ui::eUnitsTarget>(target);
}

// Reads the unit in force from whichever object holds it for the current target. A target without
// a case of its own gets the head's main units.
PressureUnits InputUnits::TargetUnits() const
{
    switch (units_target)
    {
    case Ui::UNITS_TARGET_AUX1:
    case Ui::UNITS_TARGET_AUX2:
    case Ui::UNITS_TARGET_AUX3:
        // The auxiliary fields are numbered one below their targets, so target 1 reads field 0.
        // Both enumerations must keep that offset. The units are those of the current head.
        return cObjects::headMgr->GetSecondaryUnits(static_cast<cHeadMgr::eHead>(cObjects::currentHead),
                                                    static_cast<Ui::eAuxiliaryField>(units_target - 1));
    case Ui::UNITS_TARGET_BARO:
        return cObjects::barometer->getUnits();
    case Ui::UNITS_TARGET_VACUUM:
        return cObjects::sensorBoard->getVacuumSensor()->getUnits();
    case Ui::UNITS_TARGET_USER1_BASE:
        return cSensorMgr::GetUser1Base();
    case Ui::UNITS_TARGET_USER2_BASE:
        return cSensorMgr::GetUser2Base();
    default:
        return cObjects::headMgr->GetUnits();
    }
}

void InputUnits::update_text()
{
    if (!IsCurrentInput(Ui::INPUT_UNITS))
        return;
    const cUpdatesOff off(this);

    // A user unit's base cannot itself be a user unit, so for these two targets the user buttons
    // of both systems are disabled; for other targets they are enabled again.
    const bool userBase = units_target == Ui::UNITS_TARGET_USER1_BASE || units_target == Ui::UNITS_TARGET_USER2_BASE;
    for (const char* user : {"button_user1", "button_user2", "button_user1_2", "button_user2_2"})
        ui->Named(user)->setEnabled(!userBase);
    // This relies on the order of eUnitsTarget: % Full Scale is offered up to and including the
    // third auxiliary target. A new target's place in the enumeration decides whether it gets the
    // button.
    ui->Named("button_pfs")->setEnabled(units_target <= Ui::UNITS_TARGET_AUX3);

    int page = current_page;
    // On a match the exclusive group clears the old mark by itself. Without one the marks must be
    // cleared explicitly, or the unit of an earlier target would still look chosen; the panel then
    // stays on the page it had.
    if (QPushButton* button = ui->ButtonOf(TargetUnits(), page))
    {
        button->setChecked(true);
        current_page = page;
    }
    else
        UncheckAllButtonsInButtonGroup(ui->bgUnitButtons);

    // The system follows from the page, not from the unit: psi is on page 4, so it gives Imperial,
    // with three pages and one dot fewer in the row.
    if (current_page >= FIRST_IMPERIAL)
    {
        // Takes the dot out of the layout only; the label still exists under pages_widget, and
        // update_page_icons gives it a blank picture.
        ui->horizontalLayout->removeWidget(ui->iconPages[3]);
        metric_system = false;
        ui->buttonImperial->setChecked(true);
    }
    else
    {
        // indexOf gives -1 while the dot is out of the row, so repeated refreshes do not add it
        // twice.
        if (ui->horizontalLayout->indexOf(ui->iconPages[3]) < 0)
            ui->horizontalLayout->addWidget(ui->iconPages[3]);
        metric_system = true;
        ui->buttonMetric->setChecked(true);
    }
    ShowPage(current_page);
    // Pages 6 and 3 hold the spares, the user units and % Full Scale, the buttons whose enabled
    // state this class changes. They are laid out again after the setEnabled calls above, because
    // PopulatePage goes by that state.
    PopulatePage(ui->pages[6], ui->layouts[6]);
    PopulatePage(ui->pages[3], ui->layouts[3]);
}

// Lays a page out again with its enabled buttons only, so that hidden ones leave no gaps. For a
// user unit's base, page 3 is left with two of its seven buttons, kg/m² and μHg.
void InputUnits::PopulatePage(QWidget* page, QVBoxLayout* layout)
{
    const QList<QPushButton*> buttons = page->findChildren<QPushButton*>();
    // All of them come out first, so adding the enabled ones back in list order restores the
    // table's order, whichever were hidden before.
    for (QPushButton* button : buttons)
        layout->removeWidget(button);
    for (QPushButton* button : buttons)
    {
        // Qt also reports a button as disabled while one of its parents is, so this must run while
        // the page and the panel are enabled.
        if (!button->isEnabled())
            button->setVisible(false);
        else
        {
            button->setVisible(true);
            layout->addWidget(button);
        }
    }
}

// Shows the given page, but the dots are drawn from current_page, so callers set that field first.
void InputUnits::ShowPage(int page)
{
    ui->inputUnitsField->setCurrentIndex(page);
    update_page_icons();
}

void InputUnits::update_page_icons()
{
    const QPixmap blank(QStringLiteral(":/icons/blank.png"));
    const QPixmap circle(QStringLiteral(":/icons/circle.png"));
    const QPixmap active(QStringLiteral(":/icons/circle_active.png"));
    // A page outside both ranges has no dot to light, so the row stays as it is.
    if (current_page < FIRST_METRIC || current_page > LAST_IMPERIAL)
        return;
    const bool imperial = current_page >= FIRST_IMPERIAL;
    // Counts from the first page of the system: page 5 lights dot 1, page 2 lights dot 2.
    const int lit = imperial ? current_page - FIRST_IMPERIAL : current_page;
    for (int dot = 0; dot < 4; ++dot)
    {
        if (dot == 3 && imperial)
            ui->iconPages[dot]->setPixmap(blank);
        else
            ui->iconPages[dot]->setPixmap(dot == lit ? active : circle);
    }
}

void InputUnits::on_buttonPageForward_clicked()
{
    int page = current_page + 1;
    // Wraps within the current system: from page 3 the next is 4, past LAST_METRIC, so it returns
    // to 0; from page 6 it returns to 4. This needs metric_system to agree with current_page.
    if (metric_system ? page > LAST_METRIC : page > LAST_IMPERIAL)
        page = metric_system ? FIRST_METRIC : FIRST_IMPERIAL;
    if (page >= ui->inputUnitsField->count())
        page = FIRST_METRIC;
    current_page = page;
    ShowPage(current_page);
}

void InputUnits::on_buttonPageBack_clicked()
{
    int page = current_page - 1;
    // Wraps the other way: from page 0 the step gives -1 and becomes 3; from page 4 it gives 3,
    // below FIRST_IMPERIAL, and becomes 6.
    if (metric_system ? page < FIRST_METRIC : page < FIRST_IMPERIAL)
        page = metric_system ? LAST_METRIC : LAST_IMPERIAL;
    current_page = page;
    ShowPage(current_page);
}

void InputUnits::on_buttonImperial_clicked()
{
    ui->horizontalLayout->removeWidget(ui->iconPages[3]);
    // Already on an Imperial page: stay there instead of jumping back to the first, so a press on
    // page 5 keeps page 5.
    if (current_page >= FIRST_IMPERIAL)
        return;
    // Only the view changes here. The target keeps its unit until a unit button is pressed, and
    // the next refresh returns to that unit's page.
    current_page = FIRST_IMPERIAL;
    metric_system = false;
    ShowPage(current_page);
}

void InputUnits::on_buttonMetric_clicked()
{
    // The fourth dot is needed again for Metric's four pages; the test keeps it from being added
    // when it is already in the row.
    if (ui->horizontalLayout->indexOf(ui->iconPages[3]) < 0)
        ui->horizontalLayout->addWidget(ui->iconPages[3]);
    // A Metric page stays as it is, as with the Imperial button.
    if (current_page <= LAST_METRIC)
        return;
    current_page = FIRST_METRIC;
    metric_system = true;
    ShowPage(current_page);
}

void InputUnits::changeEvent(QEvent* event)
{
    // Only the texts are set again; the checked unit, the page and the hidden buttons are not
    // touched. The event goes on to QWidget whatever its type.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

// The common end of all the unit slots: passes the unit on for the current target, then asks for a
// refresh and leaves the panel.
void InputUnits::change_units(PressureUnits unit)
{
    cStringCvt text;
    // The sensor manager is given the unit as a cStringCvt, so the enumerator is assigned to one
    // first.
    text = unit;
    // A refused unit is not reported here: the screens re-read what the target holds.
    cObjects::senMgr->Units(units_target, text);
    // Emitted after the unit has been handed over, so the refresh reads the outcome and not the
    // old state.
    emit update_display();
    emit change_input(Ui::INPUT_BACK);
}

// This slot and those below are connected by name, so each must match the object name in BUTTONS.
// Renaming a button in one place only would leave it without an effect.
void InputUnits::on_button_bar_clicked()
{
    change_units(BAR);
}

void InputUnits::on_button_mbar_clicked()
{
    change_units(MBAR);
}

void InputUnits::on_button_pascal_clicked()
{
    change_units(PA);
}

void InputUnits::on_button_hpa_clicked()
{
    change_units(HPA);
}

void InputUnits::on_button_kpa_clicked()
{
    change_units(KPA);
}

void InputUnits::on_button_Mpa_clicked()
{
    change_units(MPA);
}

void InputUnits::on_button_mmh2o4c_clicked()
{
    change_units(MMH2O4C);
}

void InputUnits::on_button_cmh2o4c_clicked()
{
    change_units(CMH2O4C);
}

// The name has the digit 0 where its neighbours have the letter o. The table spells it the same
// way, and the two must stay alike for the connection to be made.
void InputUnits::on_button_mh204c_clicked()
{
    change_units(MH2O4C);
}

void InputUnits::on_button_mmh2o20c_clicked()
{
    change_units(MMH2O20C);
}

void InputUnits::on_button_cmh2o20c_clicked()
{
    change_units(CMH2O20C);
}

void InputUnits::on_button_mh2o20c_clicked()
{
    change_units(MH2O20C);
}

void InputUnits::on_button_msw_clicked()
{
    change_units(MSW);
}

void InputUnits::on_button_mmhg0c_clicked()
{
    change_units(MMHG0C);
}

void InputUnits::on_button_cmhg0c_clicked()
{
    change_units(CMHG0C);
}

void InputUnits::on_button_mhg0c_clicked()
{
    change_units(MHG0C);
}

void InputUnits::on_button_torr_clicked()
{
    change_units(TORR);
}

void InputUnits::on_button_mtorr_clicked()
{
    change_units(MTORR);
}

void InputUnits::on_button_dycm2_clicked()
{
    change_units(DYNCM2);
}

void InputUnits::on_button_gmcm2_clicked()
{
    change_units(GCM2);
}

void InputUnits::on_button_kgcm2_clicked()
{
    change_units(KGCM2);
}

void InputUnits::on_button_kgm2_clicked()
{
    change_units(KGM2);
}

void InputUnits::on_button_uhg0c_clicked()
{
    change_units(UHG0C);
}

// The Metric button for this unit, and the one the refresh checks.
void InputUnits::on_button_user1_clicked()
{
    change_units(USER1);
}

void InputUnits::on_button_user2_clicked()
{
    change_units(USER2);
}

// The Imperial pages start here. These slots do not move current_page either; the next refresh
// works it out from the unit it reads.
void InputUnits::on_button_psi_clicked()
{
    change_units(PSI);
}

void InputUnits::on_button_inhg0c_clicked()
{
    change_units(INHG0C);
}

void InputUnits::on_button_inHg60f_clicked()
{
    change_units(INHG60F);
}

void InputUnits::on_button_inh2o4c_clicked()
{
    change_units(INH2O4C);
}

void InputUnits::on_button_inh2o20c_clicked()
{
    change_units(INH2O20C);
}

void InputUnits::on_button_inh2o60f_clicked()
{
    change_units(INH2O60F);
}

void InputUnits::on_button_fth2o4c_clicked()
{
    change_units(FTH2O4C);
}

void InputUnits::on_button_fth2o20c_clicked()
{
    change_units(FTH2O20C);
}

void InputUnits::on_button_fth2o60f_clicked()
{
    change_units(FTH2O60F);
}

void InputUnits::on_button_insw_clicked()
{
    change_units(INSW);
}

void InputUnits::on_button_osi_clicked()
{
    change_units(OSI);
}

void InputUnits::on_button_psf_clicked()
{
    change_units(PSF);
}

void InputUnits::on_button_tsi_clicked()
{
    change_units(TSI);
}

void InputUnits::on_button_tsf_clicked()
{
    change_units(TSF);
}

void InputUnits::on_button_atm_clicked()
{
    change_units(ATM);
}

void InputUnits::on_button_ftsw_clicked()
{
    change_units(FTSW);
}

// Can be clicked only while the refresh has left this button enabled for the target.
void InputUnits::on_button_pfs_clicked()
{
    change_units(PFS);
}

// The second button for the same unit. Once the target holds it, the next refresh finds the Metric
// button first and so opens page 3, not this one.
void InputUnits::on_button_user1_2_clicked()
{
    change_units(USER1);
}

void InputUnits::on_button_user2_2_clicked()
{
    change_units(USER2);
}
