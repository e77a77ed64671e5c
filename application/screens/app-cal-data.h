#pragma once
// AppCalData: the calibration data screen, screen 13. It shows one device at a time: a sensor's
// serial number, zero, span, date of calibration and certificate, or the current head's pressure
// type, serial numbers, date and certificate. A sensor's date and certificate go to its module at
// once; the head's go into the head manager's edit slot (28) and reach the head data file only
// through Save. Restore Factory Cal puts the device's factory calibration back.
//
// Every change needs the menu's calibration opening at the moment it is made (an entry, a Save or
// Restore answered after a relock changes nothing). GUI thread only.
#include "application/panels/input-nag.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/device.h"
#include "instrument/utility/string-cvt.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <string>

class QEvent;
class QPushButton;
class QTouchEventFilter;
class Ui_AppCalData;

class AppCalData : public QWidget
{
    Q_OBJECT

public:
    explicit AppCalData(QWidget* parent = nullptr);
    ~AppCalData() override;

    Ui::eDevice getDevice() const { return device; }

    // The answers to the screen's two questions.
    void HandleNag_Save(NagButtonResponse answer);
    void HandleNag_RestoreFactoryCal(NagButtonResponse answer);

signals:
    void change_app(Ui::eApp app);
    void change_input(Ui::eInput input);
    void parameter_error();

public slots:
    // Nothing unless this screen is current.
    void update_text();
    // Unchecks every button of the column but the one given (all for nullptr); true.
    bool PullAllExcept(QPushButton* keep);
    // A smart head removed (false) drops the head edits; a connection changes nothing.
    void update_smarthead(bool connected);
    // The head edits dropped, the edit slot a fresh copy of the current head.
    void reset();
    void select_cal_device(Ui::eDevice device);
    // An entry of the keypad (date) or the alphanumeric keyboard (certificate); ignored unless
    // this screen is current.
    void keyboard_execute(std::string& text);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_buttonDeviceSelect_clicked();
    void on_buttonRestoreCal_clicked();
    void on_buttonCertificate_clicked();
    void on_buttonDateOfCal_clicked();
    void on_buttonSave_clicked();
    void on_buttonHeadTypeInfo_clicked();

private:
    static constexpr cHeadMgr::eHead EDIT = cHeadMgr::EDIT_HEAD;

    // Sets the style words and re-polishes; greyed buttons also get the touch filter.
    void SetButtonStyle(QWidget* widget, const QStringList& tag);
    // A deaf widget swallows touches and clicks while it stays enabled.
    void SetDeaf(QWidget* widget, bool deaf);
    // Devices 1 to 4 with the environmental monitor, 5 a barometer that answers, 6 the vacuum
    // sensor initialised, 0 a valid head selected.
    bool DevicePresent();
    void DrawSensor();
    void DrawHead();
    void DrawDateAndCertificate(bool available);
    void updateSaveButtonState();
    void SetSaveRequired(bool required);
    // The press of a column button: the others released; false (and the menu shown) when it is
    // now unchecked, or when the calibration opening is gone.
    bool Pressed(QPushButton* button, bool needsUnlock);
    bool Accept(int focus, const std::string& text);
    // The edit slot's dates and certificates into the current head and its file; false, the
    // live head as it was, when the head is another one now or the save failed.
    bool SaveEditCopy();

    std::unique_ptr<Ui_AppCalData> ui;
    Ui::eDevice device = Ui::DEVICE_HEAD;
    QTouchEventFilter* touchFilter = nullptr;
    cStringCvt cvt;
};
