#pragma once
// The auxiliary-field chooser (input 2): what one of the home screen's three auxiliary fields
// shows, one button per kind on two pages. Kinds without their sensor module are greyed and
// deaf, kinds without their option or vacuum sensor hidden; the available ones come first.
#include "instrument/main/instmgr.h"
#include "instrument/modules/head/head-types.h"
#include "instrument/utility/option.h"

#include <QWidget>

#include <array>
#include <memory>

class QAbstractButton;
class QEvent;
class QTouchEventFilter;
class Ui_InputAuxiliary;

class InputAuxiliary : public QWidget
{
    Q_OBJECT

public:
    explicit InputAuxiliary(QWidget* parent = nullptr);
    ~InputAuxiliary() override;

    // The field the next choice is for; a field above 2 is refused and the field kept.
    bool set_field(Ui::eAuxiliaryField field);
    // Stores the kind for the field; false (panel left open, nothing emitted) when refused.
    bool set_aux_display(Ui::eAuxiliaryField field, Ui::eAuxiliaryDisplay kind);
    // The kind last accepted here for the field; none for a field above 2.
    Ui::eAuxiliaryDisplay get_aux_display(Ui::eAuxiliaryField field) const;

signals:
    void update_auxiliary(Ui::eAuxiliaryField field, Ui::eAuxiliaryDisplay kind);
    void change_input(int input);

public slots:
    // Availability, layout and the field's kind; nothing unless the panel is the current input.
    void update_text();
    void changeEvent(QEvent* event) override;

private slots:
    void on_buttonNone_clicked() { Choose(Ui::AUX_DISPLAY_NONE); }
    void on_buttonPeak_clicked() { Choose(Ui::AUX_DISPLAY_PEAK); }
    void on_buttonSecondaryUnits_clicked() { Choose(Ui::AUX_DISPLAY_UNITS); }
    void on_buttonHeadTemp_clicked() { Choose(Ui::AUX_DISPLAY_HEAD_TEMPERATURE); }
    void on_buttonAmbientTemp_clicked() { Choose(Ui::AUX_DISPLAY_AMBIENT_TEMPERATURE); }
    void on_buttonAmbientHumidity_clicked() { Choose(Ui::AUX_DISPLAY_HUMIDITY); }
    void on_buttonAmbientPressure_clicked() { Choose(Ui::AUX_DISPLAY_AMBIENT_PRESSURE); }
    void on_buttonResidualPressure_clicked() { Choose(Ui::AUX_DISPLAY_RESIDUAL_PRESSURE); }
    void on_buttonUncertainty_clicked() { Choose(Ui::AUX_DISPLAY_UNCERTAINTY); }
    void on_buttonMass_clicked() { Choose(Ui::AUX_DISPLAY_MASS); }
    void on_buttonEMM_clicked() { Choose(Ui::AUX_DISPLAY_EMM); }
    void on_buttonLinearityDebug_clicked() { Choose(Ui::AUX_DISPLAY_LINEARITY_DEBUG); }
    void on_buttonZeroTimer_clicked() { Choose(Ui::AUX_DISPLAY_TIME_SINCE_ZERO); }
    void on_buttonRate_clicked() { Choose(Ui::AUX_DISPLAY_RATE); }
    void on_buttonPageForward_clicked();
    void on_buttonPageBack_clicked();

private:
    void Choose(Ui::eAuxiliaryDisplay kind) { set_aux_display(field, kind); }
    void DisableInvalidButtons();
    void PopulatePages();
    void updatePageIcons();
    bool isEmmButton(QAbstractButton* button) const;

    QTouchEventFilter* touchFilter;
    std::unique_ptr<Ui_InputAuxiliary> ui;
    cOption options;
    Ui::eAuxiliaryField field = Ui::AUX_FIELD_1;
    std::array<Ui::eAuxiliaryDisplay, 3> remembered{};
    int page = 0;
};
