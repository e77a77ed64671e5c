/*
 * Holds the widget pointers of the calibration wizard and declares the two methods that work on
 * them: setupUi creates the widgets and retranslateUi writes their texts. The pointers are null
 * until setupUi has run, so a screen has to call it before it touches a member. The linearization
 * code then works through these pointers: it gathers the table buttons into lists by role, shows,
 * styles and fills them, and asks which page is current before it fills one. Click handlers carry
 * the object names, as in on_buttonNumPoints_clicked, so a renamed widget loses its handler unless
 * both names change together.
 */
#pragma once
// The calibration wizard's form: a 528 by 480 screen with a title, a stack of eight wizard pages
// and a bottom strip with the wizard state and the page scroller. Built in code with the object
// names the screen's slots connect by; no logic and no data.
#include "application/widgets/m-dual-text-push-button.h"
#include "application/widgets/m-line-graph.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

// A plain holder with no destructor: deleting it frees no widget, because Qt deletes children
// along with their parent. Once the screen is destroyed the pointers here dangle.
class Ui_AppCalibrate
{
public:
    // Title and frame.
    QGroupBox* frameAppTitle = nullptr;
    QLabel* iconApp = nullptr;
    QLabel* textApp = nullptr;
    QLabel* labelFactoryCal = nullptr;
    QWidget* frameApp = nullptr;
    QStackedWidget* frameCalibration = nullptr;
    QLabel* labelWizardState = nullptr;

    // Page scroller.
    QWidget* horizontalLayoutWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* buttonPageBack = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* iconPage1 = nullptr;
    QLabel* iconPage2 = nullptr;
    QLabel* iconPage3 = nullptr;
    QLabel* iconPage4 = nullptr;
    QPushButton* buttonPageForward = nullptr;

    // The pages, in stack order.
    QWidget* frameCalDeviceSelect = nullptr;
    QWidget* frameCalFunctionSelect = nullptr;
    QWidget* frameSetupLinearity = nullptr;
    // The rows of the point table are laid out and filled only while this page is the current one,
    // so a switch to it needs a refresh afterwards.
    QWidget* frameLinearization = nullptr;
    // BuildGraphData returns at once unless this page is current, and BuildCoefficientData does
    // the same for the coefficient page.
    QWidget* frameLinearityResults = nullptr;
    QWidget* frameLinearityCoefficients = nullptr;
    QWidget* frameOnePoint = nullptr;
    QWidget* frameTwoPoint = nullptr;

    // Device page.
    QWidget* appSettingsField = nullptr;
    QVBoxLayout* verticalCalDevices = nullptr;
    MDualTextPushButton* buttonHead = nullptr;
    MDualTextPushButton* buttonHeadTempProbe = nullptr;
    MDualTextPushButton* buttonAmbientPressure = nullptr;
    MDualTextPushButton* buttonAmbientTemperature = nullptr;
    MDualTextPushButton* buttonRelativeHumidity = nullptr;
    MDualTextPushButton* buttonBarometer = nullptr;
    MDualTextPushButton* buttonVacuumSensor = nullptr;

    // Function page; the spares keep their rows, disabled.
    QWidget* appSettingsField_2 = nullptr;
    QVBoxLayout* verticalCalFunctions = nullptr;
    MDualTextPushButton* buttonOnePoint = nullptr;
    MDualTextPushButton* buttonTwoPoint = nullptr;
    MDualTextPushButton* buttonLinearization = nullptr;
    MDualTextPushButton* buttonSpare_04 = nullptr;
    MDualTextPushButton* buttonSpare_03 = nullptr;
    MDualTextPushButton* buttonSpare_02 = nullptr;
    MDualTextPushButton* buttonSpare_05 = nullptr;
    MDualTextPushButton* buttonSpare_01 = nullptr;

    // Linearity setup page.
    QWidget* verticalLayoutWidget_2 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    MDualTextPushButton* buttonLinearityAsFoundLive = nullptr;
    // Sets how many table rows are in use. With a count of 5, rows 0 to 4 are shown and rows 5 to
    // 10 are hidden and emptied.
    MDualTextPushButton* buttonNumPoints = nullptr;
    // This button and the next choose the directions of references and readings separately.
    // Together they decide how many table columns are used: two when neither runs up and down,
    // three when one does, four when both do.
    MDualTextPushButton* buttonUpDownRef = nullptr;
    MDualTextPushButton* buttonUpDownRdg = nullptr;
    MDualTextPushButton* buttonLinearityUnits = nullptr;
    MDualTextPushButton* buttonPressureType = nullptr;
    // This button and the next both replace the user linearity, the first with default values and
    // the second with the factory ones. Each asks first and changes nothing until the answer is OK
    // or Yes.
    MDualTextPushButton* buttonLinearityClearExisting = nullptr;
    MDualTextPushButton* buttonLinearityRestoreFactory = nullptr;

    // Point table: buttonColC_NN in grid column C, row NN + 1.
    QWidget* gridLayoutWidget_5 = nullptr;
    QGridLayout* linearityGrid = nullptr;
    // SetupLinearityTable rewrites the four headings whenever the directions change the meaning of
    // a column. A column not in use gets an empty, disabled heading.
    QLabel* labelColumn1 = nullptr;
    QLabel* labelColumn2 = nullptr;
    QLabel* labelColumn3 = nullptr;
    QLabel* labelColumn4 = nullptr;
    // The label number is the point number shown, counted from 0. The lists built from these rows
    // have 11 entries, and the table code compares that size with cLinearity::MAX_POINTS, so rows
    // and constant have to change together.
    QLabel* labelIndex_00 = nullptr;
    QLabel* labelIndex_01 = nullptr;
    QLabel* labelIndex_02 = nullptr;
    QLabel* labelIndex_03 = nullptr;
    QLabel* labelIndex_04 = nullptr;
    QLabel* labelIndex_05 = nullptr;
    QLabel* labelIndex_06 = nullptr;
    QLabel* labelIndex_07 = nullptr;
    QLabel* labelIndex_08 = nullptr;
    QLabel* labelIndex_09 = nullptr;
    QLabel* labelIndex_10 = nullptr;
    // Column 1 holds the reference in all four layouts: the plain one, or the upscale one when
    // references run both ways.
    MDualTextPushButton* buttonCol1_00 = nullptr;
    MDualTextPushButton* buttonCol1_01 = nullptr;
    MDualTextPushButton* buttonCol1_02 = nullptr;
    MDualTextPushButton* buttonCol1_03 = nullptr;
    MDualTextPushButton* buttonCol1_04 = nullptr;
    MDualTextPushButton* buttonCol1_05 = nullptr;
    MDualTextPushButton* buttonCol1_06 = nullptr;
    MDualTextPushButton* buttonCol1_07 = nullptr;
    MDualTextPushButton* buttonCol1_08 = nullptr;
    MDualTextPushButton* buttonCol1_09 = nullptr;
    MDualTextPushButton* buttonCol1_10 = nullptr;
    // Column 2 holds the plain or upscale reading, except when only the references run both ways;
    // then it holds the downscale reference.
    MDualTextPushButton* buttonCol2_00 = nullptr;
    MDualTextPushButton* buttonCol2_01 = nullptr;
    MDualTextPushButton* buttonCol2_02 = nullptr;
    MDualTextPushButton* buttonCol2_03 = nullptr;
    MDualTextPushButton* buttonCol2_04 = nullptr;
    MDualTextPushButton* buttonCol2_05 = nullptr;
    MDualTextPushButton* buttonCol2_06 = nullptr;
    MDualTextPushButton* buttonCol2_07 = nullptr;
    MDualTextPushButton* buttonCol2_08 = nullptr;
    MDualTextPushButton* buttonCol2_09 = nullptr;
    MDualTextPushButton* buttonCol2_10 = nullptr;
    // Column 3 holds the downscale reading when only readings run both ways, the single reading
    // when only references do, and the downscale reference when both do. With neither it is
    // hidden.
    MDualTextPushButton* buttonCol3_00 = nullptr;
    MDualTextPushButton* buttonCol3_01 = nullptr;
    MDualTextPushButton* buttonCol3_02 = nullptr;
    MDualTextPushButton* buttonCol3_03 = nullptr;
    MDualTextPushButton* buttonCol3_04 = nullptr;
    MDualTextPushButton* buttonCol3_05 = nullptr;
    MDualTextPushButton* buttonCol3_06 = nullptr;
    MDualTextPushButton* buttonCol3_07 = nullptr;
    MDualTextPushButton* buttonCol3_08 = nullptr;
    MDualTextPushButton* buttonCol3_09 = nullptr;
    MDualTextPushButton* buttonCol3_10 = nullptr;
    // Column 4 is used only when references and readings both run up and down, for the downscale
    // reading.
    MDualTextPushButton* buttonCol4_00 = nullptr;
    MDualTextPushButton* buttonCol4_01 = nullptr;
    MDualTextPushButton* buttonCol4_02 = nullptr;
    MDualTextPushButton* buttonCol4_03 = nullptr;
    MDualTextPushButton* buttonCol4_04 = nullptr;
    MDualTextPushButton* buttonCol4_05 = nullptr;
    MDualTextPushButton* buttonCol4_06 = nullptr;
    MDualTextPushButton* buttonCol4_07 = nullptr;
    MDualTextPushButton* buttonCol4_08 = nullptr;
    MDualTextPushButton* buttonCol4_09 = nullptr;
    MDualTextPushButton* buttonCol4_10 = nullptr;
    // During live capture its text is copied to the button of the nearest point, and a click on
    // that button reads the text back as the captured value. The text therefore has to stay a
    // readable number.
    QLabel* labelReading = nullptr;

    // Results page.
    MLineGraph* linearityGraph = nullptr;
    // Adjust comes before Save: the handler of Save does nothing until a calculation has
    // succeeded.
    QPushButton* buttonAdjustLinearity = nullptr;
    QPushButton* buttonSaveLinearity = nullptr;

    // Coefficient page: 11 bounds, 10 slopes, 10 intercepts.
    QWidget* gridLayoutWidget_6 = nullptr;
    QGridLayout* linearityCoefficientGrid = nullptr;
    QLabel* labelColumnSegment_Header = nullptr;
    QLabel* labelColumnSlope_Header = nullptr;
    QLabel* labelColumnIntercept_Header = nullptr;
    QLabel* labelCoeffIndex_0 = nullptr;
    QLabel* labelCoeffIndex_1 = nullptr;
    QLabel* labelCoeffIndex_2 = nullptr;
    QLabel* labelCoeffIndex_3 = nullptr;
    QLabel* labelCoeffIndex_4 = nullptr;
    QLabel* labelCoeffIndex_5 = nullptr;
    QLabel* labelCoeffIndex_6 = nullptr;
    QLabel* labelCoeffIndex_7 = nullptr;
    QLabel* labelCoeffIndex_8 = nullptr;
    QLabel* labelCoeffIndex_9 = nullptr;
    QLabel* labelCoeffIndex_10 = nullptr;
    // Label numbers start at 1 but table entries at 0, so labelColumnSegment_1 shows entry 0. The
    // slope and intercept labels are shifted in the same way.
    QLabel* labelColumnSegment_1 = nullptr;
    QLabel* labelColumnSegment_2 = nullptr;
    QLabel* labelColumnSegment_3 = nullptr;
    QLabel* labelColumnSegment_4 = nullptr;
    QLabel* labelColumnSegment_5 = nullptr;
    QLabel* labelColumnSegment_6 = nullptr;
    QLabel* labelColumnSegment_7 = nullptr;
    QLabel* labelColumnSegment_8 = nullptr;
    QLabel* labelColumnSegment_9 = nullptr;
    QLabel* labelColumnSegment_10 = nullptr;
    QLabel* labelColumnSegment_11 = nullptr;
    QLabel* labelColumnSlope_1 = nullptr;
    QLabel* labelColumnSlope_2 = nullptr;
    QLabel* labelColumnSlope_3 = nullptr;
    QLabel* labelColumnSlope_4 = nullptr;
    QLabel* labelColumnSlope_5 = nullptr;
    QLabel* labelColumnSlope_6 = nullptr;
    QLabel* labelColumnSlope_7 = nullptr;
    QLabel* labelColumnSlope_8 = nullptr;
    QLabel* labelColumnSlope_9 = nullptr;
    QLabel* labelColumnSlope_10 = nullptr;
    QLabel* labelColumnIntercept_1 = nullptr;
    QLabel* labelColumnIntercept_2 = nullptr;
    QLabel* labelColumnIntercept_3 = nullptr;
    QLabel* labelColumnIntercept_4 = nullptr;
    QLabel* labelColumnIntercept_5 = nullptr;
    QLabel* labelColumnIntercept_6 = nullptr;
    QLabel* labelColumnIntercept_7 = nullptr;
    QLabel* labelColumnIntercept_8 = nullptr;
    QLabel* labelColumnIntercept_9 = nullptr;
    QLabel* labelColumnIntercept_10 = nullptr;

    // One-point page.
    QLabel* labelOnePointLive = nullptr;
    MDualTextPushButton* buttonOnePointUnits = nullptr;
    QWidget* gridLayoutWidget_4 = nullptr;
    QGridLayout* onePointGrid = nullptr;
    QLabel* labelOnePointReference = nullptr;
    QLabel* labelOnePointReading = nullptr;
    // The limits for this entry and the next come from the sensor manager's one-point window,
    // chosen in GetLimitString by the keyboard focus.
    MDualTextPushButton* buttonOnePointReference = nullptr;
    MDualTextPushButton* buttonOnePointReading = nullptr;
    QLabel* iconLevelOnePoint = nullptr;
    QPushButton* buttonOnePointLive = nullptr;
    QPushButton* buttonOnePointReset = nullptr;
    QPushButton* buttonOnePointRestoreFactory = nullptr;
    QPushButton* buttonOnePointSave = nullptr;

    // Two-point page.
    QLabel* labelTwoPointLive = nullptr;
    MDualTextPushButton* buttonTwoPointUnits = nullptr;
    QWidget* gridLayoutWidget_3 = nullptr;
    QGridLayout* twoPointGrid = nullptr;
    QLabel* labelTwoPointReference = nullptr;
    QLabel* labelTwoPointReading = nullptr;
    QLabel* labelLowPoint = nullptr;
    MDualTextPushButton* buttonLowPointReference = nullptr;
    MDualTextPushButton* buttonLowPointReading = nullptr;
    QLabel* labelHighPoint = nullptr;
    MDualTextPushButton* buttonHighPointReference = nullptr;
    MDualTextPushButton* buttonHighPointReading = nullptr;
    QLabel* iconLevelTwoPoint = nullptr;
    QPushButton* buttonTwoPointLive = nullptr;
    QPushButton* buttonTwoPointReset = nullptr;
    QPushButton* buttonTwoPointRestoreFactory = nullptr;
    QPushButton* buttonTwoPointSave = nullptr;

    // Not exclusive: a click checks or unchecks only the touched button; the screen releases
    // the others by their ids (automatic, negative, in the order of adding).
    QButtonGroup* bgCalDevices = nullptr;
    QButtonGroup* bgCalFunction = nullptr;
    QButtonGroup* bgLinearitySetup = nullptr;
    // The table buttons pass this group to PullAllExcept, so that opening the keypad for one cell
    // releases the cell used before it.
    QButtonGroup* bgLinearity = nullptr;
    QButtonGroup* bgLinearityGraph = nullptr;
    QButtonGroup* bgOnePoint = nullptr;
    QButtonGroup* bgTwoPoint = nullptr;

    // Builds the children of the screen (page 2 current); the screen owns them. Slots are
    // connected by name.
    void setupUi(QWidget* screen);
    // The texts in the current language (context "AppCalibrate"); right texts, pixmaps, check
    // states and Tags stay.
    void retranslateUi(QWidget* screen);
};
