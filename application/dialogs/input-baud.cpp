/*
 * A click and a refresh run in opposite directions through this panel. A click hands the rate's
 * text to Choose, which gives it to the remote manager and then asks for the menu input. A refresh
 * goes through update_text, which reads the manager's rate number back and checks the button that
 * stands for it. Text goes out and a number comes in, so the turn from number to row is made in
 * update_text alone.
 */
#include "application/dialogs/input-baud.h"

#include "application/dialogs/selector-form.h"
#include "application/widgets/qt-helper.h"
#include "instrument/main/objects.h"
#include "instrument/main/remmgr.h"

#include <QButtonGroup>
#include <QPushButton>

namespace
{
// The rates from the top; eBaud counts them from the bottom.
const sSelectorShape SHAPE{"InputBaud",
                           QT_TRANSLATE_NOOP("InputBaud", "BAUD Rate"),
                           {{"button115200", QT_TRANSLATE_NOOP("InputBaud", "115200"), 0, nullptr},
                            {"button57600", QT_TRANSLATE_NOOP("InputBaud", "57600"), 0, nullptr},
                            {"button38400", QT_TRANSLATE_NOOP("InputBaud", "38400"), 0, nullptr},
                            {"button19200", QT_TRANSLATE_NOOP("InputBaud", "19200"), 0, nullptr},
                            {"button9600", QT_TRANSLATE_NOOP("InputBaud", "9600"), 0, nullptr},
                            {"button4800", QT_TRANSLATE_NOOP("InputBaud", "4800"), 0, nullptr},
                            {"button2400", QT_TRANSLATE_NOOP("InputBaud", "2400"), 0, nullptr},
                            {"button1200", QT_TRANSLATE_NOOP("InputBaud", "1200"), 0, nullptr},
                            {"button600", QT_TRANSLATE_NOOP("InputBaud", "600"), 0, nullptr},
                            {"button300", QT_TRANSLATE_NOOP("InputBaud", "300"), 0, nullptr}},
                           {"buttonGroup"},
                           45,
                           0,
                           3,
                           QSize(265, 40)};
// Has to equal the number of buttons in SHAPE: update_text uses it both as the bound of the rate
// number and to turn that number into a row.
constexpr int RATES = 10;
} // namespace

class Ui_InputBaud : public cSelectorForm
{
public:
    Ui_InputBaud() : cSelectorForm(SHAPE) {}
};

InputBaud::InputBaud(QWidget* parent) : cSelectorPanel(parent), ui(new Ui_InputBaud)
{
    // The base owns the form from here on, so this class has no delete of its own.
    Adopt(ui);
}

void InputBaud::update_text()
{
    if (!IsCurrentInput(Ui::INPUT_BAUD))
        return;
    const cUpdatesOff off(this);
    // Cleared first, so a rate number outside the list leaves no button marked instead of the
    // previous one.
    UncheckAllButtonsInButtonGroup(ui->buttonGroups[0]);
    const int baud = cObjects::remoteMgr->GetSerialBaud();
    // Row 0 is 115200, the highest rate, while number 0 is the lowest. Number 0 gives row 9 (300),
    // number 4 gives row 5 (4800) and number 9 gives row 0.
    if (baud >= 0 && baud < RATES)
        ui->Row(static_cast<size_t>(RATES - 1 - baud))->setChecked(true);
}

void InputBaud::Choose(const char* rate)
{
    value = rate;
    cObjects::remoteMgr->SetSerialBaud(value);
    emit change_input(Ui::INPUT_MENU);
}

// The slot names follow Qt's on_object_signal pattern for connecting by name, and no connect call
// here names them. A button renamed in SHAPE needs its slot renamed too.
void InputBaud::on_button115200_clicked()
{
    Choose("115200");
}

void InputBaud::on_button57600_clicked()
{
    Choose("57600");
}

void InputBaud::on_button38400_clicked()
{
    Choose("38400");
}

void InputBaud::on_button19200_clicked()
{
    Choose("19200");
}

void InputBaud::on_button9600_clicked()
{
    Choose("9600");
}

void InputBaud::on_button4800_clicked()
{
    Choose("4800");
}

void InputBaud::on_button2400_clicked()
{
    Choose("2400");
}

void InputBaud::on_button1200_clicked()
{
    Choose("1200");
}

void InputBaud::on_button600_clicked()
{
    Choose("600");
}

void InputBaud::on_button300_clicked()
{
    Choose("300");
}
