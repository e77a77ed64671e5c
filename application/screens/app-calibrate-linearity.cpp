// The linearity pages of the calibration wizard: the setup page, the point table with its keypad
// entries and live capture, the results with Adjust and Save, and the segment coefficients.
#include "application/screens/app-calibrate.h"

#include "application/screens/app-calibrate-form.h"

void AppCalibrate::on_buttonLinearityAsFoundLive_clicked() {}
void AppCalibrate::on_buttonNumPoints_clicked() {}
void AppCalibrate::on_buttonUpDownRef_clicked() {}
void AppCalibrate::on_buttonUpDownRdg_clicked() {}
void AppCalibrate::on_buttonLinearityUnits_clicked() {}
void AppCalibrate::on_buttonPressureType_clicked() {}
void AppCalibrate::on_buttonLinearityClearExisting_clicked() {}
void AppCalibrate::on_buttonLinearityRestoreFactory_clicked() {}
void AppCalibrate::HandleNag_ClearExistingLinearity(NagButtonResponse) {}
void AppCalibrate::HandleNag_RestoreFactoryLinearity(NagButtonResponse) {}
void AppCalibrate::HandleUndoPointNag(NagButtonResponse) {}

void AppCalibrate::on_buttonCol1_00_clicked() {}
void AppCalibrate::on_buttonCol1_01_clicked() {}
void AppCalibrate::on_buttonCol1_02_clicked() {}
void AppCalibrate::on_buttonCol1_03_clicked() {}
void AppCalibrate::on_buttonCol1_04_clicked() {}
void AppCalibrate::on_buttonCol1_05_clicked() {}
void AppCalibrate::on_buttonCol1_06_clicked() {}
void AppCalibrate::on_buttonCol1_07_clicked() {}
void AppCalibrate::on_buttonCol1_08_clicked() {}
void AppCalibrate::on_buttonCol1_09_clicked() {}
void AppCalibrate::on_buttonCol1_10_clicked() {}
void AppCalibrate::on_buttonCol2_00_clicked() {}
void AppCalibrate::on_buttonCol2_01_clicked() {}
void AppCalibrate::on_buttonCol2_02_clicked() {}
void AppCalibrate::on_buttonCol2_03_clicked() {}
void AppCalibrate::on_buttonCol2_04_clicked() {}
void AppCalibrate::on_buttonCol2_05_clicked() {}
void AppCalibrate::on_buttonCol2_06_clicked() {}
void AppCalibrate::on_buttonCol2_07_clicked() {}
void AppCalibrate::on_buttonCol2_08_clicked() {}
void AppCalibrate::on_buttonCol2_09_clicked() {}
void AppCalibrate::on_buttonCol2_10_clicked() {}
void AppCalibrate::on_buttonCol3_00_clicked() {}
void AppCalibrate::on_buttonCol3_01_clicked() {}
void AppCalibrate::on_buttonCol3_02_clicked() {}
void AppCalibrate::on_buttonCol3_03_clicked() {}
void AppCalibrate::on_buttonCol3_04_clicked() {}
void AppCalibrate::on_buttonCol3_05_clicked() {}
void AppCalibrate::on_buttonCol3_06_clicked() {}
void AppCalibrate::on_buttonCol3_07_clicked() {}
void AppCalibrate::on_buttonCol3_08_clicked() {}
void AppCalibrate::on_buttonCol3_09_clicked() {}
void AppCalibrate::on_buttonCol3_10_clicked() {}
void AppCalibrate::on_buttonCol4_00_clicked() {}
void AppCalibrate::on_buttonCol4_01_clicked() {}
void AppCalibrate::on_buttonCol4_02_clicked() {}
void AppCalibrate::on_buttonCol4_03_clicked() {}
void AppCalibrate::on_buttonCol4_04_clicked() {}
void AppCalibrate::on_buttonCol4_05_clicked() {}
void AppCalibrate::on_buttonCol4_06_clicked() {}
void AppCalibrate::on_buttonCol4_07_clicked() {}
void AppCalibrate::on_buttonCol4_08_clicked() {}
void AppCalibrate::on_buttonCol4_09_clicked() {}
void AppCalibrate::on_buttonCol4_10_clicked() {}

void AppCalibrate::SetupLinearityKeyboard(MDualTextPushButton*, Ui::eKeyboardFocus, Ui::eLinearityPoint) {}
void AppCalibrate::ProcessCol2Click(MDualTextPushButton*, Ui::eLinearityPoint) {}
void AppCalibrate::ProcessCol3Click(MDualTextPushButton*, Ui::eLinearityPoint) {}
void AppCalibrate::ProcessKeyEntry(MDualTextPushButton*, Ui::eLinearityPoint, bool) {}
void AppCalibrate::LinearityKeyboardExecute(Ui::eKeyboardFocus, const std::string&)
{
    emit parameter_error();
}

bool AppCalibrate::SetLinearityNewTrueValue(unsigned, double) { return false; }
bool AppCalibrate::SetLinearityNewTrueValueUpscale(unsigned, double) { return false; }
bool AppCalibrate::SetLinearityNewTrueValueDownscale(unsigned, double) { return false; }
bool AppCalibrate::SetLinearityNewIndicatedValue(unsigned, double) { return false; }
bool AppCalibrate::SetLinearityNewIndicatedValueUpscale(unsigned, double) { return false; }
bool AppCalibrate::SetLinearityNewIndicatedValueDownscale(unsigned, double) { return false; }

std::string AppCalibrate::GetLimitString(Ui::eKeyboardFocus, Ui::eLinearityPoint) { return {}; }
unsigned AppCalibrate::FindNearestTrueValueIndex(double) { return 0; }
void AppCalibrate::ResetLinearity() {}
bool AppCalibrate::BuildLinearityCalValues() { return false; }
void AppCalibrate::DefaultLinearityCalValues() {}
void AppCalibrate::BuildLinearityTableText(bool) {}
void AppCalibrate::PopulatePushButtonLists() {}
void AppCalibrate::SetupLinearityTable() {}
void AppCalibrate::UpdateLiveLinearityButtons(double) {}
void AppCalibrate::UpdateAsFoundLinearityButtons() {}

void AppCalibrate::on_buttonAdjustLinearity_clicked() {}
void AppCalibrate::on_buttonSaveLinearity_clicked() {}
void AppCalibrate::BuildGraphData() {}
void AppCalibrate::BuildCoefficientData() {}
void AppCalibrate::PopulateCoefficientLabelLists() {}
void AppCalibrate::EnableLinearityCoefficientTableDraws(bool) {}
