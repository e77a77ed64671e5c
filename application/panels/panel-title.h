#pragma once
// The black title strip at the top of an input panel: a group box of style class "FieldTitle"
// beside the space of the status bar's menu button, holding the 14 point title label.
class QGroupBox;
class QLabel;
class QWidget;

struct sPanelTitle
{
    QGroupBox* box;
    QLabel* label;
};

// The form's object names are given; the label is labelHeight pixels high.
sPanelTitle AddPanelTitle(QWidget* panel, const char* boxName, const char* labelName, int labelHeight);
