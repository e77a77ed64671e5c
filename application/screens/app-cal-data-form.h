#pragma once
// The calibration data screen's form: a 528 by 480 screen with its title, one column of eight
// name/value buttons (device, pressure type, serial numbers, zero, span, date and certificate),
// Restore Factory Cal and Save. Built in code with the object names the screen's slots connect by.
#include "application/widgets/m-dual-text-push-button.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

class Ui_AppCalData
{
public:
    QGroupBox* frameAppEmmCalTitle = nullptr;
    QLabel* textApp = nullptr;
    QLabel* iconApp = nullptr;
    QWidget* frameAppSettings = nullptr;
    QWidget* appSettingsField = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    MDualTextPushButton* buttonDeviceSelect = nullptr;
    MDualTextPushButton* buttonHeadTypeInfo = nullptr;
    MDualTextPushButton* buttonSerialNumber = nullptr;
    MDualTextPushButton* buttonPistonCylinderSerialNumber = nullptr;
    MDualTextPushButton* buttonZero = nullptr;
    MDualTextPushButton* buttonSpan = nullptr;
    MDualTextPushButton* buttonDateOfCal = nullptr;
    MDualTextPushButton* buttonCertificate = nullptr;
    QPushButton* buttonRestoreCal = nullptr;
    QPushButton* buttonSave = nullptr;
    // Not exclusive: the screen releases the other buttons itself.
    QButtonGroup* settingsGroup = nullptr;

    // Builds the children of the screen, which owns them; slots are connected by name.
    void setupUi(QWidget* screen);
    // The captions in the current language (context "AppCalData"); the values wait for the refresh.
    void retranslateUi(QWidget* screen);
};
