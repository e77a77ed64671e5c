#pragma once
// The head editor's form: a 528 by 480 screen with a title, two pages of eight parameter buttons
// (name at the left, value at the right), the page arrows and dots, Save and Restore Backup.
// Built in code with the object names the editor's slots connect by.
#include "application/widgets/m-dual-text-push-button.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

class Ui_AppHead
{
public:
    QGroupBox* frameAppTitle = nullptr;
    QLabel* textApp = nullptr;
    QLabel* iconApp = nullptr;
    QStackedWidget* frameAppField = nullptr;
    QWidget* frameAppFieldPage1 = nullptr;
    QWidget* verticalLayoutWidget = nullptr;
    QVBoxLayout* verticalLayout_1 = nullptr;
    MDualTextPushButton* buttonActiveHead = nullptr;
    MDualTextPushButton* buttonModel = nullptr;
    MDualTextPushButton* buttonSN = nullptr;
    MDualTextPushButton* buttonPCSN = nullptr;
    MDualTextPushButton* buttonRange = nullptr;
    MDualTextPushButton* buttonKnUnits = nullptr;
    MDualTextPushButton* buttonKnAbsolute = nullptr;
    MDualTextPushButton* buttonKnGauge = nullptr;
    QWidget* frameAppFieldPage2 = nullptr;
    QWidget* verticalLayoutWidget_2 = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    MDualTextPushButton* buttonType = nullptr;
    MDualTextPushButton* buttonPistonTC = nullptr;
    MDualTextPushButton* buttonMassDensity = nullptr;
    MDualTextPushButton* buttonDistortionCoeff = nullptr;
    MDualTextPushButton* buttonMotorType = nullptr;
    MDualTextPushButton* buttonMotorLimit = nullptr;
    MDualTextPushButton* buttonMotorSpeed = nullptr;
    MDualTextPushButton* buttonLocalGravity = nullptr;
    QGroupBox* groupPageButtons = nullptr;
    QWidget* horizontalLayoutWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* buttonPageBack = nullptr;
    QHBoxLayout* horizontalRemoteLayout = nullptr;
    QLabel* iconPage1 = nullptr;
    QLabel* iconPage2 = nullptr;
    QPushButton* buttonPageForward = nullptr;
    QPushButton* buttonSave = nullptr;
    QPushButton* buttonRestoreSmartHeadBackup = nullptr;
    // Not exclusive: a click checks or unchecks only the touched button.
    QButtonGroup* settingsGroup = nullptr;

    // Builds the children of the screen; the screen owns them. Slots are connected by name.
    void setupUi(QWidget* screen);
    // The labels in the current language (context "AppHead"); right texts wait for the redraw.
    void retranslateUi(QWidget* screen);
};
