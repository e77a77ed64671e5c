#pragma once
// The configuration panel (input 16): one of four stored sets of the settings selected, then
// loaded into the working settings or saved from them; Default restores the defaults. Load and
// Save are greyed and take no touch until a set is selected, and every refresh clears the
// selection. The instrument manager does the copying and tells the outcome; the panel declares
// no signals and never closes itself.
#include "application/dialogs/selector-form.h"
#include "instrument/utility/error.h"
#include "instrument/utility/power-on.h"

#include <memory>
#include <utility>

class cInstrumentMgr;
class QTouchEventFilter;
class Ui_InputConfiguration;

class InputConfiguration : public cSelectorPanel
{
    Q_OBJECT

public:
    explicit InputConfiguration(QWidget* parent = nullptr);
    ~InputConfiguration() override;

    // The selected set and whether there is one.
    std::pair<eConfiguration, bool> checkInputConfigurationIndex() const;

public slots:
    // Clears the selection, whichever panel is current.
    void update_text() { UncheckAll(); }

private slots:
    void on_buttonConfig1_clicked() { SetLoadSaveButtonsLocked(false); }
    void on_buttonConfig2_clicked() { SetLoadSaveButtonsLocked(false); }
    void on_buttonConfig3_clicked() { SetLoadSaveButtonsLocked(false); }
    void on_buttonConfig4_clicked() { SetLoadSaveButtonsLocked(false); }
    void on_buttonLoad_clicked();
    void on_buttonSave_clicked();
    void on_buttonDefault_clicked();

private:
    void SetLoadSaveButtonsLocked(bool locked);
    void UncheckAll();
    // Load or save the selected set; error 104 without one.
    void WithSelection(bool (cInstrumentMgr::*action)(eConfiguration));

    Ui_InputConfiguration* ui; // owned by the base
    cError error;
    std::unique_ptr<QTouchEventFilter> blocker;
};
