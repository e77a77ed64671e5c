#pragma once
// The home screen's form: a 528 by 480 screen with its title, the head's name, the zero, span,
// emulated-zero and tare buttons, the four status icons, the uptime clock, the reading with its
// bar graph, the units and type buttons and the three auxiliary fields. Built in code with the
// object names the screen's slots connect by.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <array>

class MDualTextPushButton;
class MProgressBar;

class Ui_AppHome
{
public:
    QGroupBox* frameAppHomeTitle = nullptr;
    QLabel* textApp = nullptr;
    QLabel* iconApp = nullptr;
    QGroupBox* frameAppHomeField = nullptr;
    QLabel* labelCurrentHeadRange = nullptr;
    QPushButton* buttonZero = nullptr;
    QPushButton* buttonSpanCorrection = nullptr;
    QPushButton* buttonEmulZero = nullptr;
    QGroupBox* frameAppHomeReadingNotify = nullptr;
    QLabel* iconReadingNotify1 = nullptr; // load cell busy
    QLabel* iconReadingNotify2 = nullptr; // environmental monitor calibration
    QLabel* iconReadingNotify3 = nullptr; // reading unstable
    QLabel* iconReadingNotify4 = nullptr; // reference level active
    QPushButton* buttonTare = nullptr;
    QLabel* labelUptime = nullptr;
    QLabel* labelMainReading = nullptr;
    MProgressBar* barPressureRange = nullptr;
    QPushButton* buttonUnits = nullptr;
    QPushButton* buttonType = nullptr;
    QWidget* gridLayoutWidget = nullptr;
    QGridLayout* gridLayout = nullptr;
    // Field 0 at the top.
    std::array<QPushButton*, 3> buttonAuxData{};
    std::array<QLabel*, 3> labelAuxValue{};
    std::array<MDualTextPushButton*, 3> buttonAuxUnits{};

    // Builds the children of the screen; the screen owns them. Slots are connected by name.
    void setupUi(QWidget* screen);
    // The form's texts in the current language (context "AppHome"); the texts the screen fills
    // itself become empty until its next refresh.
    void retranslateUi(QWidget* screen);
};
