#pragma once
// The mass calibration's form: the title, the measuring page (live reading, the six wizard
// buttons stacked at one place, the table of eleven points, the deviation graph) and the
// coefficient page, the page row and Restore Factory. Built in code; the screen's slots connect
// by object name, so the names are the interface between this form and the screen.
#include "application/widgets/m-dual-text-push-button.h"
#include "application/widgets/m-line-graph.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QWidget>

class Ui_AppMassCal
{
public:
    static constexpr int POINTS = 11;
    static constexpr int SEGMENTS = POINTS - 1;

    QGroupBox* frameAppTitle = nullptr;
    QLabel* textApp = nullptr;
    QLabel* iconApp = nullptr;
    QGroupBox* frameAppField = nullptr;
    QGroupBox* groupBox = nullptr;
    QWidget* horizontalLayoutWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* buttonPageBack = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* iconPage1 = nullptr;
    QLabel* iconPage2 = nullptr;
    QPushButton* buttonPageForward = nullptr;
    QStackedWidget* frameAppMassCal = nullptr;
    QPushButton* buttonRestoreFactoryCal = nullptr;

    // The measuring page.
    QWidget* page1 = nullptr;
    QLabel* labelReading = nullptr;
    QPushButton* buttonInitialize = nullptr;
    QPushButton* buttonGoBack = nullptr;
    QPushButton* buttonZero = nullptr;
    QPushButton* buttonStart = nullptr;
    QPushButton* buttonSave = nullptr;
    QPushButton* buttonNext = nullptr;
    MLineGraph* lineGraph = nullptr;
    QLabel* labelFactoryCal = nullptr;
    QWidget* gridLayoutWidget = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* labelReference = nullptr;
    QLabel* labelUpscale = nullptr;
    QLabel* labelDownscale = nullptr;
    // By point: labelIndexN, buttonReferenceN, buttonUpscaleN, buttonDownscaleN.
    QLabel* labelIndex[POINTS] = {};
    MDualTextPushButton* buttonReference[POINTS] = {};
    MDualTextPushButton* buttonUpscale[POINTS] = {};
    MDualTextPushButton* buttonDownscale[POINTS] = {};

    // The coefficient page: labelCoeffIndex_K; labelColumnSegment_R (R 1 to 11), labelColumnSlope_R
    // and labelColumnIntercept_R (R 1 to 10), element R - 1.
    QWidget* page2 = nullptr;
    QWidget* gridLayoutWidget_6 = nullptr;
    QGridLayout* linearityCoefficientGrid = nullptr;
    QLabel* labelColumnSegment_Header = nullptr;
    QLabel* labelColumnSlope_Header = nullptr;
    QLabel* labelColumnIntercept_Header = nullptr;
    QLabel* labelCoeffIndex[POINTS] = {};
    QLabel* labelColumnSegment[POINTS] = {};
    QLabel* labelColumnSlope[SEGMENTS] = {};
    QLabel* labelColumnIntercept[SEGMENTS] = {};

    // The six wizard buttons; the upscale buttons and the first ten downscale buttons; the
    // reference buttons. Each exclusive. buttonDownscale10 is in none.
    QButtonGroup* buttonGroupWizard = nullptr;
    QButtonGroup* buttonGroupData = nullptr;
    QButtonGroup* buttonGroupPoints = nullptr;

    // Builds the children of the screen (which owns them) and connects its slots by name.
    void setupUi(QWidget* screen);
    // Every build-time text in the current language (context "AppMassCal"), the table's and the
    // reading's placeholders included.
    void retranslateUi(QWidget* screen);
};
