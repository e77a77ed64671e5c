// The host's panel table. A panel gets one builder (host-<panel>.cpp beside this file), declared
// here, and one row in the table.
#include "tests/application/host/host-panels.h"

QWidget* BuildAlphaPanel(QWidget* window, const QStringList& args);
QWidget* BuildKeypadPanel(QWidget* window, const QStringList& args);
QWidget* BuildStylePanel(QWidget* window, const QStringList& args);
QWidget* BuildNagPanel(QWidget* window, const QStringList& args);

const std::vector<sHostPanel>& HostPanels()
{
    static const std::vector<sHostPanel> panels = {
        {"alpha", BuildAlphaPanel},
        {"keypad", BuildKeypadPanel},
        {"style", BuildStylePanel},
        {"nag", BuildNagPanel},
    };
    return panels;
}
